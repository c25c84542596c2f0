#include "platform/services/Desktop.h"

#include <gtest/gtest.h>

namespace skerrow {
namespace {

// The main menu's links come from the scene; only a web address may reach the system's opener.
TEST(Links, OnlyWebAddressesAreOpened) {
    for (const char* address : {"https://example.org/", "http://example.org/a?b=c"})
        EXPECT_TRUE(Desktop::OpenLink(address)) << address;
    for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)", "--help", " https://example.org/",
                                "HTTPS//example.org", "ftp://example.org/"})
        EXPECT_FALSE(Desktop::OpenLink(address)) << address;
}

} // namespace
} // namespace skerrow
