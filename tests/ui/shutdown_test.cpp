// The end command stores the tank for the next start, and says so when it cannot.
#include <filesystem>
#include <optional>

#include "model/item_kinds.h"
#include "persist/datafile.h"
#include "support/fake_tank_window.h"
#include "ui/texts.h"

namespace pomuru::testing {
namespace {

using Shutdown = TankWindowTest;

TEST_F(Shutdown, EndWritesTheFileTheNextStartReadsBack) {
    startWithoutFile();
    state().fertilizer = 30;
    form().Timer1_Timer();
    form().setsuiryu(kPlatform);
    form().Picture1_MouseDown(platform::kLeftButton, 0, 1234.5, 2345);
    form().Item_Click();
    form().finish_Click();
    EXPECT_TRUE(toolkit.endRequested());

    const std::string written = dir.read("pomuru.dat");
    EXPECT_EQ(written.substr(0, written.find("\r\n")),
              "200,30,0,1560,1562,0,2,30,#TRUE#,#FALSE#,0");

    ui::Form1 next(toolkit, dataFile());
    const std::size_t messagesBefore = messages.asked().size();
    next.Form_Load();
    EXPECT_EQ(messages.asked().size(), messagesBefore);
    EXPECT_EQ(next.state().itemkind[0], kPlatform);
    EXPECT_EQ(next.state().itemx[0], 1234.5);
    EXPECT_EQ(ui::Form1Probe(next).pomuru->Top(), 1562);
    EXPECT_FALSE(ui::Form1Probe(next).menu.Item->Checked());
}

TEST_F(Shutdown, UnloadStoresLikeTheEndCommand) {
    startWithFile(TankFile{.ballsize = 321}.text());
    // Closing the window must both store the tank and end the program. Size 321 differs from the
    // fresh 200, so the file shows that the loaded tank was written.
    form().Form_Unload();
    EXPECT_TRUE(toolkit.endRequested());
    EXPECT_EQ(dir.read("pomuru.dat").substr(0, 4), "321,");
}

TEST_F(Shutdown, FailedSaveIsToldAndTheProgramStillEnds) {
    // The tank file's folder does not exist, so nothing can be written there.
    form1 = std::make_unique<ui::Form1>(toolkit, dir.file("missing-folder/pomuru.dat"));
    form1->Form_Load();
    // Loading from the missing folder reports a failed read of its own; clearing it leaves only
    // the save's message to count.
    messages.clear();
    form().finish_Click();
    ASSERT_EQ(messages.asked().size(), 1u);
    const std::string& prompt = messages.asked()[0].prompt;
    // rfind with position 0 matches only at the start, so this is a prefix test.
    EXPECT_EQ(prompt.rfind(std::string(ui::text::kSaveFailed) + "\r", 0), 0u) << prompt;
    EXPECT_GT(prompt.size(), ui::text::kSaveFailed.size() + 1);  // the reason follows
    EXPECT_TRUE(toolkit.endRequested());
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing-folder")));
}

// The store as the display goes writes what the last tick and command noted, once, and never
// after the program's own end or where it does not hold a whole tank.
TEST_F(Shutdown, StoreWithoutToolkitWritesTheNotedTankOnce) {
    startWithFile(driftingBallTank(0).text());
    tickByHand();
    const float before = shown().pomuru->Top();
    form().Timer1_Timer();
    form().Item_Click();
    const float top = shown().pomuru->Top();
    ASSERT_NE(top, before) << "the ball did not move";
    EXPECT_EQ(form().storeWithoutToolkit(), std::optional<bool>(true));
    TankState stored;
    persist::HeldView held;
    ASSERT_FALSE(persist::readTankFile(dir.read("pomuru.dat"), stored, held));
    EXPECT_EQ(stored.fertilizer, state().fertilizer);
    EXPECT_EQ(stored.speedy, state().speedy);
    EXPECT_EQ(held.ballTop, top);
    EXPECT_FALSE(held.iconsShown) << "the toggle after the tick was not noted";

    std::filesystem::remove(dataFile());
    EXPECT_EQ(form().storeWithoutToolkit(), std::nullopt) << "stored twice";
    form().finishUnattended();
    EXPECT_TRUE(toolkit.endRequested());
    EXPECT_FALSE(std::filesystem::exists(dataFile())) << "the end stored after the last store";
}

TEST_F(Shutdown, StoreWithoutToolkitNeverFollowsTheProgramsOwnEnd) {
    startWithFile(TankFile{.ballsize = 321}.text());
    form().finishUnattended();
    ASSERT_TRUE(std::filesystem::exists(dataFile()));
    std::filesystem::remove(dataFile());
    EXPECT_EQ(form().storeWithoutToolkit(), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(dataFile()));
}

TEST_F(Shutdown, StoreWithoutToolkitNeedsTheTankHeldAndWhole) {
    const std::string tank = TankFile{.ballsize = 321}.text();
    startWithFile(tank);
    // A second window on the same tank is refused at start-up and holds none.
    ui::Form1 second(toolkit, dataFile());
    second.Form_Load();
    EXPECT_EQ(second.storeWithoutToolkit(), std::nullopt);
    EXPECT_EQ(dir.read("pomuru.dat"), tank);

    // Start-up not finished: no tank yet to store.
    TempDir other;
    ui::Form1 unloaded(toolkit, other.file("pomuru.dat"));
    EXPECT_EQ(unloaded.storeWithoutToolkit(), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(other.file("pomuru.dat")));
}

}  // namespace
}  // namespace pomuru::testing
