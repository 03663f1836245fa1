// The port number read from the name the serial driver records.
#include <gtest/gtest.h>

#include <string>

#include "PortName.h"

TEST(PortName, NumberAfterTheFirstThreeCharacters) {
    struct {
        std::string name;
        int number;
    } cases[] = {
        {"COM12", 12}, {"COM7", 7}, {"COM", 0}, {"CO", 0}, {"", 0}, {"COMx", 0}, {"COM 3", 3},
        {"COM12abc", 12}, {"COM2147483647", 2147483647}, {"COM2147483648", 0},
        {"COM99999999999999999999", 0}, {"XYZ5", 5},
    };
    for (const auto& c : cases) EXPECT_EQ(PortNumberOf(c.name), c.number) << c.name;
}
