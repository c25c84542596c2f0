#pragma once

#include <gtest/gtest.h>

#include <cstddef>

namespace skerrow {

/// A long table test is split into this many shards, which ctest runs side by side.
constexpr int TableShards = 4;

/// A table's fixture takes its shard as the test's parameter: it runs the rows whose index leaves that remainder.
class ShardedTable : public testing::WithParamInterface<int> {
protected:
    static bool InShard(std::size_t row) { return static_cast<int>(row % TableShards) == GetParam(); }
};

} // namespace skerrow
