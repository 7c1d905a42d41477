// The tank file as written: exact text, number forms, and a full tank read back unchanged.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "persist/datafile.h"
#include "tank_text.h"

namespace pomuru::testing {
namespace {

using persist::HeldView;

// Checks the text that writeTankFile produces, character by character, and then that readTankFile
// turns such a text back into the same state. A file is one tank line of eleven fields followed by
// one line of three fields for each item slot, and the function below builds the expected run of
// identical item lines. The number tests call appendNumber and appendSingle directly, while the
// last test goes from state to text, back to state and to text again.
std::string repeated(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += line;
    }
    return text;
}

TEST(TankFileWriter, FreshTankText) {
    TankState s;
    s.ballsize = 200;
    s.fertilizer = 0;
    s.dirt = 0;
    s.viewmode = 0;
    // A slot set to 0 is written as "0,0,0", while an unset one would give ",,", so the zeros have
    // to be assigned.
    for (int i = 0; i < kItemSlots; ++i) {
        s.itemx[i] = 0;
        s.itemy[i] = 0;
        s.itemkind[i] = 0;
    }
    // The three empty fields after the position are speedx, speedy and growth, which were not
    // assigned above.
    EXPECT_EQ(persist::writeTankFile(s, HeldView{1560, 1560, true, true}),
              "200,0,0,1560,1560,,,,#TRUE#,#TRUE#,0\r\n" + repeated("0,0,0\r\n", 101));
}

TEST(TankFileWriter, UnsetFieldsAreEmpty) {
    // Left and Top are always written; every unset number is an empty field.
    EXPECT_EQ(persist::writeTankFile(TankState{}, HeldView{}),
              ",,,0,0,,,,#FALSE#,#FALSE#,\r\n" + repeated(",,\r\n", 101));
}

TEST(TankFileWriter, NumberForms) {
    struct Case {
        double value;
        const char* text;
    };
    // The expected form has just enough digits to give the same double back, without an exponent
    // even for 1e22 or 1e-7, and negative zero loses its sign.
    const Case cases[] = {
        {200, "200"},
        {-0.0, "0"},
        {-7, "-7"},
        {0.1, "0.1"},
        {1.0 / 3, "0.3333333333333333"},
        {-2.5, "-2.5"},
        {1e22, "10000000000000000000000"},
        {1e-7, "0.0000001"},
        {123456789.125, "123456789.125"},
        {std::numeric_limits<double>::infinity(), ""},  // no form reads back
        {std::nan(""), ""},
    };
    for (const Case& c : cases) {
        std::string text;
        persist::appendNumber(text, Num(c.value));
        EXPECT_EQ(text, c.text) << c.value;
    }

    struct SingleCase {
        float value;
        const char* text;
    };
    const SingleCase singles[] = {
        {1560, "1560"},      {0.1f, "0.1"},  // not the double 0.100000001490116...
        {1560.3f, "1560.3"}, {-0.0f, "0"},
        {-12.75f, "-12.75"}, {3.4028235e38f, "340282346638528859811704183484516925440"},
    };
    for (const SingleCase& c : singles) {
        std::string text;
        persist::appendSingle(text, c.value);
        EXPECT_EQ(text, c.text) << c.value;
    }

    // An unset number adds nothing, just as infinity and NaN do, so the text cannot tell these
    // apart.
    std::string unset;
    persist::appendNumber(unset, Num());
    EXPECT_EQ(unset, "");
}

// Compares bytes because == would accept 0.0 for -0.0. An unset number must match in its set flag
// as well as in what value() returns for it.
bool sameBits(const Num& a, const Num& b) {
    const double x = a.value();
    const double y = b.value();
    return a.isSet() == b.isSet() && std::memcmp(&x, &y, sizeof x) == 0;
}

TEST(TankFileWriter, FullTankReadsBackUnchanged) {
    TankState s;
    s.ballsize = 2345;
    s.fertilizer = 100;
    s.dirt = 0.1;
    s.speedx = -50;  // speedy left unset
    s.growth = 599999;
    s.viewmode = 4;
    for (int i = 0; i < kItemSlots; ++i) {
        s.itemx[i] = 10 * i + i / 7.0;  // fractions that need all 17 digits
        s.itemy[i] = 3450 - 0.1 * i;
        s.itemkind[i] = 1 + i % 8;
    }
    // Emptied slots keep their place; one never filled stays unset.
    s.itemkind[0] = 0;
    // With the first, a middle and the last slot emptied, a writer or reader that skipped kind 0
    // would shift the slots after it.
    s.itemkind[7] = 0;
    s.itemkind[100] = 0;
    // Only x is unset here, so this slot's line is ",3445,3": y is 3450 - 0.1 * 50 and kind is 1 +
    // 50 % 8.
    s.itemx[50] = Num();
    // The two flags differ so that a swap between them shows.
    const HeldView held{1234.567f, 3248.1f, false, true};

    const std::string text = persist::writeTankFile(s, held);
    TankState back;
    HeldView heldBack;
    // The result is empty on success. The assertion stops the test on a failure, before a partly
    // read state is compared.
    const auto failure = persist::readTankFile(text, back, heldBack);
    ASSERT_FALSE(failure) << failure->message();

    for (const auto& [name, a, b] :
         {std::tuple{"ballsize", s.ballsize, back.ballsize},
          std::tuple{"fertilizer", s.fertilizer, back.fertilizer},
          std::tuple{"dirt", s.dirt, back.dirt}, std::tuple{"speedx", s.speedx, back.speedx},
          std::tuple{"speedy", s.speedy, back.speedy}, std::tuple{"growth", s.growth, back.growth},
          std::tuple{"viewmode", s.viewmode, back.viewmode}}) {
        EXPECT_TRUE(sameBits(a, b)) << name << ": " << a.value() << " became " << b.value();
    }
    for (int i = 0; i < kItemSlots; ++i) {
        EXPECT_TRUE(sameBits(s.itemx[i], back.itemx[i])) << "itemx " << i;
        EXPECT_TRUE(sameBits(s.itemy[i], back.itemy[i])) << "itemy " << i;
        EXPECT_TRUE(sameBits(s.itemkind[i], back.itemkind[i])) << "itemkind " << i;
    }
    EXPECT_EQ(heldBack.ballLeft, held.ballLeft);
    EXPECT_EQ(heldBack.ballTop, held.ballTop);
    EXPECT_EQ(heldBack.markersShown, held.markersShown);
    EXPECT_EQ(heldBack.iconsShown, held.iconsShown);
    // Slot 7 was given 10 * 7 + 7 / 7.0, which is exactly 71.
    EXPECT_EQ(back.itemx[7], 71);  // an emptied slot keeps its x and y
    EXPECT_EQ(persist::writeTankFile(back, heldBack), text);
}

}  // namespace
}  // namespace pomuru::testing
