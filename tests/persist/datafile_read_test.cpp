// Reading the tank file: the forms taken, the failures with where they are, and partial reads.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "persist/datafile.h"
#include "tank_text.h"

namespace pomuru::testing {
namespace {

using persist::HeldView;

// Feeds texts to the tank file reader and checks the fields it fills, the forms it accepts and the
// place and reason of each failure. Most tests take a good tank text, change one value by line and
// position, and pass it through read(), which hands back the state, the held view and the failure
// together. A text holds 314 values: 11 for the tank, then x, y and kind for 101 slots, so slot i
// stands on line i + 2. Fields start out unset, which lets a test see how far a failed read got.
struct Read {
    TankState state;
    HeldView held;
    std::optional<persist::ReadFailure> failure;
};

// State and held view are returned on failure too, since the failure tests look at what was read
// before the faulty value.
Read read(const std::string& text) {
    Read r;
    r.failure = persist::readTankFile(text, r.state, r.held);
    return r;
}

TEST(TankFileReader, GoodFileFillsEveryTarget) {
    const Read r = read(tankText(kGoodTankLine));
    ASSERT_FALSE(r.failure) << r.failure->message();
    EXPECT_EQ(r.state.ballsize, 250);
    EXPECT_EQ(r.state.fertilizer, 40);
    EXPECT_EQ(r.state.dirt, 10);
    EXPECT_EQ(r.held.ballLeft, 700);
    EXPECT_EQ(r.held.ballTop, 900);
    EXPECT_EQ(r.state.speedx, 3);
    EXPECT_EQ(r.state.speedy, -4);
    EXPECT_EQ(r.state.growth, 1234);
    EXPECT_FALSE(r.held.markersShown);
    EXPECT_TRUE(r.held.iconsShown);
    EXPECT_EQ(r.state.viewmode, 2);
    // ASSERT stops at the first wrong slot, as one shifted value would otherwise report nearly
    // every slot after it.
    for (int i = 0; i < kItemSlots; ++i) {
        ASSERT_EQ(r.state.itemx[i], 10 * i) << i;
        ASSERT_EQ(r.state.itemy[i], 10 * i + 5) << i;
        ASSERT_EQ(r.state.itemkind[i], i % 9) << i;
    }
}

TEST(TankFileReader, NumberForms) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {" 200 ", 200},
        {"\t200\t", 200},
        {".5", 0.5},
        {"5.", 5},
        {"+5", 5},
        {"-5", -5},
        {"1e3", 1000},
        {"1E+3", 1000},
        {"25e-1", 2.5},
        {"-.5E-1", -0.05},
        {"007", 7},
        {"5.e1", 50},
        {"1e-400", 0},  // too small to hold: as near to 0 as it
                        // gets
        {"150", 150},   // out of the usual ranges, taken as it is
        {"-3", -3},
    };
    for (const Case& c : cases) {
        // Changes one value in the middle of the line, so that a number read too short or too long
        // would also disturb dirt behind it.
        const Read r = read(withValue(1, 2, c.text));  // fertilizer
        ASSERT_FALSE(r.failure) << c.text << ": " << r.failure->message();
        EXPECT_TRUE(r.state.fertilizer.isSet()) << c.text;
        EXPECT_EQ(r.state.fertilizer, c.value) << c.text;
        EXPECT_EQ(r.state.dirt, 10) << c.text;  // the next value is still in its place
    }
}

TEST(TankFileReader, SingleAndFlagForms) {
    struct Case {
        const char* left;
        float value;
        const char* flag;
        bool shown;
    };
    // Left is held as a float, so the expected values are float literals: 0.1f differs from the
    // double 0.1. A value too small for a float becomes 0, and 3.4028235e38, the largest float,
    // still passes. A flag may be a number, where anything but 0 counts as true, even -2.5; empty
    // counts as false.
    const Case cases[] = {
        {"1560.3", 1560.3f, "#TRUE#", true},
        {"", 0, "#FALSE#", false},
        {"0.1", 0.1f, " #TRUE# ", true},
        {"-12.75", -12.75f, "0", false},
        {"1e-50", 0, "1", true},
        {"3.4028235e38", 3.4028235e38f, "-2.5", true},
        {"2e3", 2000, "0.0", false},
        {"7", 7, "", false},
    };
    for (const Case& c : cases) {
        const Read r = read(replacedValue(withValue(1, 4, c.left), 1, 10, c.flag));  // Left, icons
        ASSERT_FALSE(r.failure) << c.left << " " << c.flag << ": " << r.failure->message();
        EXPECT_EQ(r.held.ballLeft, c.value) << c.left;
        EXPECT_EQ(r.held.iconsShown, c.shown) << c.flag;
    }
}

TEST(TankFileReader, EmptyValuesLeaveFieldsUnset) {
    Read r;
    r.state.speedx = 5;  // a value from before is replaced by the empty field
    // The three empty places are speedx, speedy and growth, and the closing comma leaves an empty
    // eleventh value, viewmode. The call bypasses read(), which would start from a new state and
    // lose the 5 set above.
    r.failure =
        persist::readTankFile(tankText("200,0,0,1560,1560,,,,#TRUE#,#TRUE#,"), r.state, r.held);
    ASSERT_FALSE(r.failure) << r.failure->message();
    EXPECT_FALSE(r.state.speedx.isSet());
    EXPECT_FALSE(r.state.speedy.isSet());
    EXPECT_FALSE(r.state.growth.isSet());
    EXPECT_FALSE(r.state.viewmode.isSet());
    // A written 0 is a value and must not be taken for an empty field.
    EXPECT_TRUE(r.state.dirt.isSet());
}

TEST(TankFileReader, LayoutForms) {
    struct Case {
        const char* name;
        std::string text;
        std::function<void(const Read&)> check;
    };
    const std::string good = tankText(kGoodTankLine);
    // The kind of slot 100 is the last of the values, so finding it right shows that nothing
    // before it was skipped or counted twice.
    const auto lastKind = [](double kind) {
        return [kind](const Read& r) { EXPECT_EQ(r.state.itemkind[100], kind); };
    };
    const Case cases[] = {
        {"line feeds alone", tankText(kGoodTankLine, "\n"), lastKind(1)},
        {"no line end after the last value", good.substr(0, good.size() - 2), lastKind(1)},
        {"a carriage return alone at the end", good.substr(0, good.size() - 1), lastKind(1)},
        {"text after the last value", good + "a line of something else\r\n", lastKind(1)},
        {"a fourth value on the last line", good.substr(0, good.size() - 2) + ",junk", lastKind(1)},
        {"kinds outside 0 to 8", withValue(102, 3, "9"), lastKind(9)},
        {"a fractional kind", withValue(102, 3, "2.5"), lastKind(2.5)},
        {"a view mode of 7", withValue(1, 11, "7"),
         [](const Read& r) { EXPECT_EQ(r.state.viewmode, 7); }},
        // Values run on across lines: an extra comma shifts every later value by one.
        {"an extra comma ending the tank line", tankText(std::string(kGoodTankLine) + ","),
         [](const Read& r) {
             // The extra comma makes an empty twelfth value, which lands in itemx[0]. Slot 0's own
             // 0, 5 then fall to y and kind, and at the end itemkind[100] gets 1005, the y of slot
             // 100, while the final 1 is left over and ignored.
             EXPECT_FALSE(r.state.itemx[0].isSet());
             EXPECT_EQ(r.state.itemy[0], 0);
             EXPECT_EQ(r.state.itemkind[0], 5);
             EXPECT_EQ(r.state.itemkind[100], 1005);
         }},
        {"the tank line split over two lines", tankText("250,40,10,700,900,3\r\n-4,1234,0,1,2"),
         [](const Read& r) {
             // The line break separates values just as a comma does: six on the first line and
             // five on the second still make the 11 of the tank.
             EXPECT_EQ(r.state.speedx, 3);
             EXPECT_EQ(r.state.speedy, -4);
             EXPECT_EQ(r.state.itemkind[100], 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Read r = read(c.text);
        ASSERT_FALSE(r.failure) << r.failure->message();
        c.check(r);
    }
}

TEST(TankFileReader, Failures) {
    struct Case {
        const char* name;
        std::string text;
        // Both count from 1, and position counts values within the line, not characters.
        int line;
        int position;
        const char* value;
        // Compared as a part of the reason, so a case may give only the words that matter.
        const char* reason;
        std::function<void(const Read&)> readBefore;  // what was read before the failure
    };
    const auto nothingRead = [](const Read& r) { EXPECT_FALSE(r.state.ballsize.isSet()); };
    const Case cases[] = {
        {"101 lines only", tankText(kGoodTankLine, "\r\n", 100), 102, 1, "",
         "the file ends before value 312 of 314",
         [](const Read& r) {
             // The tank line and 100 slot lines hold 11 + 300 = 311 values, so slot 99 is complete
             // and value 312, the x of slot 100, is the first one missing.
             EXPECT_TRUE(r.state.itemkind[99].isSet());
             EXPECT_EQ(r.state.itemy[99], 995);
             EXPECT_FALSE(r.state.itemx[100].isSet());
         }},
        {"an empty file", "", 1, 1, "", "the file ends before value 1 of 314", nothingRead},
        {"a short tank line at the end", "250,40,10", 1, 4, "", "ends before value 4",
         [](const Read& r) { EXPECT_EQ(r.state.dirt, 10); }},
        {"the last kind missing",
         tankText(kGoodTankLine).substr(0, tankText(kGoodTankLine).size() - 4), 102, 3, "",
         "ends before value 314", [](const Read& r) { EXPECT_EQ(r.state.itemy[100], 1005); }},
        {"a word for ballsize", withValue(1, 1, "abc"), 1, 1, "abc", "not a number", nothingRead},
        {"a flag for fertilizer", withValue(1, 2, "#TRUE#"), 1, 2, "#TRUE#", "not a number",
         [](const Read& r) {
             EXPECT_EQ(r.state.ballsize, 250);
             EXPECT_FALSE(r.state.fertilizer.isSet());
         }},
        {"a word for Left", withValue(1, 4, "left"), 1, 4, "left", "not a number",
         [](const Read& r) { EXPECT_EQ(r.state.dirt, 10); }},
        {"Left beyond a double", withValue(1, 4, "1e999"), 1, 4, "1e999", "out of range",
         [](const Read& r) { EXPECT_EQ(r.held.ballLeft, 0); }},
        {"Left beyond a float", withValue(1, 4, "1e39"), 1, 4, "1e39", "out of range",
         [](const Read& r) { EXPECT_EQ(r.held.ballLeft, 0); }},
        {"Top with two points", withValue(1, 5, "1.2.3"), 1, 5, "1.2.3", "not a number",
         [](const Read& r) { EXPECT_EQ(r.held.ballLeft, 700); }},
        {"speedx beyond a double", withValue(1, 6, "-1e999"), 1, 6, "-1e999", "out of range",
         [](const Read& r) { EXPECT_FALSE(r.state.speedx.isSet()); }},
        {"a word for the markers flag", withValue(1, 9, "yes"), 1, 9, "yes",
         "neither #TRUE#, #FALSE# nor a number",
         [](const Read& r) { EXPECT_EQ(r.state.growth, 1234); }},
        {"a lower-case icons flag", withValue(1, 10, "#true#"), 1, 10, "#true#", "neither",
         [](const Read& r) { EXPECT_FALSE(r.held.markersShown); }},
        {"a flag beyond a double", withValue(1, 10, "1e400"), 1, 10, "1e400", "out of range",
         [](const Read&) {}},
        {"a word for viewmode", withValue(1, 11, "pocket"), 1, 11, "pocket", "not a number",
         [](const Read& r) { EXPECT_TRUE(r.held.iconsShown); }},
        {"a word for itemx", withValue(50, 1, "x"), 50, 1, "x", "not a number",
         [](const Read& r) {
             EXPECT_EQ(r.state.itemkind[47], 47 % 9);
             EXPECT_FALSE(r.state.itemx[48].isSet());
         }},
        {"a double sign for itemy", withValue(50, 2, "--1"), 50, 2, "--1", "not a number",
         [](const Read& r) { EXPECT_EQ(r.state.itemx[48], 480); }},
        {"infinity for the last kind", withValue(102, 3, "inf"), 102, 3, "inf", "not a number",
         [](const Read& r) { EXPECT_EQ(r.state.itemy[100], 1005); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Read r = read(c.text);
        // Must be an ASSERT: the lines below dereference the optional, which is undefined when it
        // is empty.
        ASSERT_TRUE(r.failure);
        EXPECT_EQ(r.failure->line, c.line);
        EXPECT_EQ(r.failure->position, c.position);
        EXPECT_EQ(r.failure->value, c.value);
        EXPECT_NE(r.failure->reason.find(c.reason), std::string::npos) << r.failure->reason;
        c.readBefore(r);
    }
}

TEST(TankFileReader, NotNumbers) {
    // Several of these, such as 0x10 and nan, would be accepted by strtod, and others, such as 1e
    // or 1 2, begin with a valid number; the reader has to reject them as a whole.
    for (const char* text :
         {"1e", "1e+", ".", "+", "-", "+-5", "0x10", "nan", "1 2", "5e3.0", "１", "e5", "1d3"}) {
        const Read r = read(withValue(1, 1, text));
        ASSERT_TRUE(r.failure) << text;
        EXPECT_EQ(r.failure->reason, "not a number") << text;
        EXPECT_EQ(r.failure->line, 1) << text;
    }
}

TEST(TankFileReader, FailureMessage) {
    EXPECT_EQ(read(withValue(5, 2, "abc")).failure->message(),
              "line 5, value 2 (\"abc\"): not a number");
    // An empty value is left out of the message, brackets and quotes included.
    EXPECT_EQ(read(tankText(kGoodTankLine, "\r\n", 100)).failure->message(),
              "line 102, value 1: the file ends before value 312 of 314");
    // Whatever a broken file holds is shown as plain, short text.
    const std::string message =
        read(withValue(1, 1, "a\x01\"" + std::string(100, 'z'))).failure->message();
    // The value is cut to 40 characters, counted before escaping: the a, the control character,
    // the quote and 37 of the 100 z. Control characters and quotes appear as \x and two hex
    // digits, so the quoted part cannot end early.
    EXPECT_EQ(message,
              "line 1, value 1 (\"a\\x01\\x22" + std::string(37, 'z') + "...\"): not a number");
}

}  // namespace
}  // namespace pomuru::testing
