// PENDING: replaced by the first source file of this layer.
