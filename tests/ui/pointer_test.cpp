// Placing, picking up and deleting items, the bubble from a press and the push from a move.
#include <ostream>

#include "model/item_kinds.h"
#include "render/glyph_box.h"
#include "render/tank_look.h"
#include "support/fake_tank_window.h"
#include "ui/texts.h"

namespace pomuru::testing {
namespace {

class Pointer : public TankWindowTest {
  protected:
    // The glyph box is measured on the form's own picture, so the form must be loaded first. The
    // hit tests step to and just inside this box, which would mean nothing with a size of zero; a
    // failed assertion here keeps the test body from running.
    void SetUp() override {
        startWithFile(freshTankFile());
        glyph = render::measureGlyphBox(*shown().Picture1);
        ASSERT_GT(glyph.hw, 0);
        ASSERT_GT(glyph.hh, 0);
    }
    // Writes the slot directly, without placing mode, a free slot search or a bounds check, so a
    // test can choose the exact slot and overwrite what is there.
    void place(int slot, double kind, double x, double y) {
        state().itemkind[slot] = kind;
        state().itemx[slot] = x;
        state().itemy[slot] = y;
    }
    render::GlyphBox glyph;
};

TEST_F(Pointer, ToolbarStartsPlacingAndPressPutsIntoLowestFreeSlot) {
    // Slots 0 and 2 are taken, so the lowest free one is the gap at 1, not the slot after the last
    // item.
    place(0, kGreenPlant, 10, 10);
    place(2, kPlatform, 20, 20);
    form().suiryuki_Click(7);  // stone
    EXPECT_EQ(state().holditem, kStone);
    EXPECT_FALSE(shown().Timer1->Enabled());
    EXPECT_FALSE(shown().Timer2->Enabled());
    // While an item is held, the right button puts it down too instead of asking about a deletion.
    // The half twip shows that the position is stored unrounded.
    press(platform::kRightButton, 2500.5, 3000);
    EXPECT_EQ(state().itemkind[1], kStone);
    EXPECT_EQ(state().itemx[1], 2500.5);
    EXPECT_EQ(state().itemy[1], 3000);
    EXPECT_EQ(state().holditem, 0);
    EXPECT_TRUE(shown().Timer1->Enabled());
    EXPECT_TRUE(shown().Timer2->Enabled());
}

TEST_F(Pointer, TheHundredAndFirstItemFitsAndTheNextIsRefused) {
    // Fills slots 0 to 99 and leaves only slot 100 free, so the first press below succeeds and the
    // second finds no room.
    for (int i = 0; i < kItemSlots - 1; ++i) {
        place(i, 7, 100, 100);
    }
    form().setsuiryu(kGreenPlant);
    press(platform::kLeftButton, 50, 60);
    EXPECT_EQ(state().itemkind[100], kGreenPlant);
    EXPECT_TRUE(messages.asked().empty());

    form().setsuiryu(kRedPlant);
    press(platform::kLeftButton, 50, 60);
    ASSERT_EQ(messages.asked().size(), 1u);
    EXPECT_EQ(messages.asked()[0].prompt, ui::text::kTooManyItems);
    EXPECT_EQ(messages.asked()[0].buttons, platform::MessageButtons::Ok);
    EXPECT_EQ(state().holditem, kRedPlant);  // placing goes on
    EXPECT_FALSE(shown().Timer1->Enabled());
}

TEST_F(Pointer, LeftPressPicksUpAndKeepsThePosition) {
    place(7, kRedPlant, 1000, 2000);
    // One twip inside the half width, the near side of the limit that the next test checks from
    // the other side.
    press(platform::kLeftButton, 1000 + glyph.hw - 1, 2000);
    EXPECT_EQ(state().holditem, kRedPlant);
    EXPECT_EQ(state().itemkind[7], kEmpty);
    // Picking up clears only the kind. A slot is therefore free by its kind, and its old
    // coordinates say nothing about whether it is in use.
    EXPECT_EQ(state().itemx[7], 1000);
    EXPECT_EQ(state().itemy[7], 2000);
    EXPECT_FALSE(shown().Timer1->Enabled());
}

TEST_F(Pointer, EdgeOfTheGlyphBoxIsNoHit) {
    place(0, kPlatform, 1000, 2000);
    // A distance equal to the half width already misses, so the comparison has to be strict.
    press(platform::kLeftButton, 1000 + glyph.hw, 2000);
    EXPECT_EQ(state().itemkind[0], kPlatform);
    EXPECT_EQ(state().holditem, 0);
}

TEST_F(Pointer, OverlappingItemsTouchOnlyTheLowestSlot) {
    place(4, kGreenPlant, 1000, 2000);
    place(2, kStone, 1005, 2000);
    // The press is 2 from the plant in slot 4 and 3 from the stone in slot 2. The stone is still
    // taken, so the slot number decides and not the distance.
    press(platform::kLeftButton, 1002, 2000);
    EXPECT_EQ(state().itemkind[2], kEmpty);
    EXPECT_EQ(state().itemkind[4], kGreenPlant);
}

struct DeleteCase {
    const char* name;
    int answer;
    double kindAfter;
    // The test framework finds this by argument lookup and prints the case by name instead of
    // dumping its bytes.
    friend void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.name; }
};

class Delete : public Pointer, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(Delete, AsksWithTheItemsName) {
    place(3, kFlowLeft, 1000, 2000);
    // The question is asked and answered within the press, so the answer has to be waiting
    // beforehand.
    messages.queueAnswer(GetParam().answer);
    press(platform::kRightButton, 1000, 2000);
    ASSERT_EQ(messages.asked().size(), 1u);
    EXPECT_EQ(messages.asked()[0].prompt, "この水流機（←）を削除しますか？");
    EXPECT_EQ(messages.asked()[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_FALSE(messages.asked()[0].title.has_value());
    EXPECT_EQ(state().itemkind[3], GetParam().kindAfter);
    EXPECT_EQ(state().holditem, 0);
}

// Yes empties the slot, while No leaves 3, the kind that was placed.
INSTANTIATE_TEST_SUITE_P(Answers, Delete,
                         ::testing::Values(DeleteCase{"Yes", platform::vbYes, 0},
                                           DeleteCase{"No", platform::vbNo, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pointer, HiddenFlowMachinesCannotBeTouchedButPlantsCan) {
    place(0, kFlowRight, 1000, 2000);
    place(1, kGreenPlant, 1000, 2000);
    // By slot order the machine in slot 0 would win. Once hidden it is passed over, and the press
    // reaches the plant lying at the same spot in slot 1.
    form().suiryu_Click();
    ASSERT_FALSE(shown().menu.suiryu->Checked());
    press(platform::kLeftButton, 1000, 2000);
    EXPECT_EQ(state().itemkind[0], kFlowRight);
    EXPECT_EQ(state().itemkind[1], kEmpty);
    EXPECT_EQ(state().holditem, kGreenPlant);
}

TEST_F(Pointer, ToolbarChecksHiddenFlowMachinesInBothWindows) {
    form().suiryu_Click();
    form().suiryuki_Click(5);
    EXPECT_TRUE(shown().menu.suiryu->Checked());
    EXPECT_TRUE(mini().menu.suiryu->Checked());
    EXPECT_EQ(state().holditem, kRedPlant);
}

TEST_F(Pointer, PressOnTheBallReleasesOneBubble) {
    // Ball at (1560, 1560), 200 across: centre (1660, 1660), radius 100.
    press(platform::kLeftButton, 1660 + 100, 1660);
    // The press was exactly one radius from the centre, so the ball's edge counts as a hit, unlike
    // the edge of a glyph box.
    EXPECT_EQ(state().bubbleflag, 1);
    EXPECT_EQ(shown().bubble->Top(), 1560);
    EXPECT_EQ(shown().bubble->Left(), 1660);
    EXPECT_TRUE(shown().Timer2->Enabled());

    // Moved away from its starting height of 1560, so that a second release would show as a jump
    // back.
    shown().bubble->setTop(900);
    press(platform::kLeftButton, 1660, 1660);
    EXPECT_EQ(shown().bubble->Top(), 900);  // a second press while it rises changes nothing
}

TEST_F(Pointer, PressJustOffTheBallReleasesNothing) {
    press(platform::kLeftButton, 1660 + 100.5, 1660);
    EXPECT_EQ(state().bubbleflag, 0);
    EXPECT_FALSE(shown().Timer2->Enabled());
}

TEST_F(Pointer, PickingUpAnItemOverTheBallAlsoReleasesABubble) {
    place(0, kPlatform, 1660, 1660);
    // One press acts on both the item and the ball: the held item stops Timer1 while Timer2 runs
    // for the bubble.
    press(platform::kLeftButton, 1660, 1660);
    EXPECT_EQ(state().holditem, kPlatform);
    EXPECT_EQ(state().bubbleflag, 1);
    EXPECT_FALSE(shown().Timer1->Enabled());
    EXPECT_TRUE(shown().Timer2->Enabled());
}

TEST_F(Pointer, MoveWithinBallsizePushesByThePointersStep) {
    // The first move only supplies the position to measure from; the second gives the push, 1675 -
    // 1660 = 15.
    move(1660, 1660);
    move(1675, 1660);
    EXPECT_EQ(state().speedx, 15);
    EXPECT_EQ(state().speedy, 0);
    EXPECT_EQ(state().lastmousex, 1675);
}

TEST_F(Pointer, MoveAtExactlyBallsizePushesNothingButIsRemembered) {
    move(1660 + 200, 1660);
    // An unset speed differs from a speed of 0: it shows that the move wrote nothing at all.
    EXPECT_FALSE(state().speedx.isSet());
    EXPECT_EQ(state().lastmousex, 1860);
    EXPECT_EQ(state().lastmousey, 1660);
}

TEST_F(Pointer, MoveWhilePlacingDrawsAPreviewAndRemembersNothing) {
    form().setsuiryu(kFlowRight);
    move(2000, 2000);
    EXPECT_FALSE(state().lastmousex.isSet());
    EXPECT_TRUE(shown().Picture1->AutoRedraw());
    const double tpp = state().pixelx;
    // Converts twips to a pixel index, rounding down: at 15 twips per pixel, 2000 gives 133. One
    // index serves both axes because the pointer is at equal coordinates.
    const int px = static_cast<int>(2000 / tpp);
    // The marker's core shows on screen but stays out of the persistent image.
    EXPECT_EQ(shown().Picture1->shownPixel(px, px), render::kFlowMarkerInnerColour);
    EXPECT_EQ(shown().Picture1->imagePixel(px, px), render::kWaterColour);
}

}  // namespace
}  // namespace pomuru::testing
