// Form1's life: start-up (Form_Load), reset to a fresh tank (initial), storing the tank at the end
// (finish, Form_Unload).
#include <string>
#include <string_view>

#include "model/fresh_tank.h"
#include "model/item_slots.h"
#include "model/tank_layout.h"
#include "model/view_mode.h"
#include "persist/datafile.h"
#include "platform/problem_log.h"
#include "platform/text_file.h"
#include "ui/exit_status.h"
#include "ui/file_failure_text.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/form4.h"
#include "ui/frm_about.h"
#include "ui/texts.h"

namespace pomuru::ui {

using platform::MessageButtons;

namespace {
// An unreadable tank file is kept under its name with this added.
constexpr std::string_view kKeptSuffix = ".broken";
}  // namespace

void Form1::Form_Load() {
    if (!holdTankFolder()) {
        return;
    }
    const platform::ScreenMetrics screen = toolkit_.screen();
    session_.startUp(screen.TwipsPerPixelX, screen.TwipsPerPixelY);
    // Outer heights here (the mini view's as the mini window makes it); ratiosetting later uses
    // the inner ones.
    scaleMiniView(Picture1->Height(), kMiniViewSize);

    std::vector<platform::Sentence> whatBecameOfTheFile;
    if (!readTank(whatBecameOfTheFile)) {
        std::vector<platform::Sentence> prompt{platform::Sentence{text::kReadFailed, {}}};
        prompt.insert(prompt.end(), whatBecameOfTheFile.begin(), whatBecameOfTheFile.end());
        toolkit_.messages().MsgBoxLines(prompt, MessageButtons::Ok);
        state_.freshstart = true;
        initial_Click();
    }

    state_.holditem = 0;
    nameItemKinds(state_, text::kItemNames);
    display();
    noteView();
    loaded_ = true;
    startAutosave();
}

// One program per tank: a second one would store its older tank over the first one's.
bool Form1::holdTankFolder() {
    tankLock_ = platform::TankLock::take(dataFilePath_);
    switch (tankLock_.state()) {
        case platform::TankLock::State::HeldElsewhere:
            platform::logProblem(platform::Sentence{text::kLogAnotherRunning, {dataFilePath_}});
            // Set first: an end signal may come while the box waits.
            ending_ = true;
            if (forwardToRunning && forwardToRunning(tankLock_.tankFolderId())) {
                platform::logProblem(platform::Sentence{text::kLogBroughtForward, {}});
                cutShortStatus_ = kEndedWell;
                toolkit_.endProgram(kEndedWell);
                return false;
            }
            cutShortStatus_ = kTankInUse;
            toolkit_.messages().MsgBox(text::kAlreadyRunning, MessageButtons::Ok);
            toolkit_.endProgram(kTankInUse);
            return false;
        case platform::TankLock::State::NotPossible:
            platform::logProblem(platform::Sentence{text::kLogNoLock, {tankLock_.problem()}});
            toolkit_.messages().MsgBox(text::kLockNotPossible, MessageButtons::Ok);
            if (ending_) {
                return false;  // an end signal came while the box waited
            }
            break;
        case platform::TankLock::State::Held:
            if (onTankHeld) {
                onTankHeld(tankLock_.tankFolderId());
            }
            break;
        case platform::TankLock::State::Free:
            break;
    }
    // Only the holder may clear what an interrupted save of this tank left behind.
    for (const std::string& path : {dataFilePath_, dataFilePath_ + std::string(kKeptSuffix)}) {
        for (const std::string& removed : platform::removeUnfinishedReplacements(path)) {
            platform::logProblem(platform::Sentence{text::kLogRemovedLeftover, {removed}});
        }
    }
    return true;
}

// Reads the tank file and applies what it holds; false sends start-up down its error path, with
// `kept` saying what became of a file that was there but could not be read.
bool Form1::readTank(std::vector<platform::Sentence>& kept) {
    platform::FileError fileError;
    const auto head = platform::readFileHead(dataFilePath_, persist::kTankFileHead, fileError);
    if (!head) {
        // No file is the first start, which the message box tells as it is: nothing went wrong.
        if (fileError.cause != platform::FileCause::Missing) {
            platform::logProblem(fileErrorSaid(fileError));
        }
        // A folder, FIFO or device in its place is no tank, nor is what a link that is not
        // followed leads to; whatever else is there is kept.
        if (fileError.cause != platform::FileCause::Missing &&
            fileError.cause != platform::FileCause::NotRegularFile &&
            fileError.cause != platform::FileCause::FolderInTheWay &&
            fileError.cause != platform::FileCause::LinkNotFollowed) {
            kept = keepUnreadableFile();
        }
        return false;
    }
    const std::string_view text = head->cut ? persist::wholeValuesOf(head->bytes) : head->bytes;
    persist::HeldView held;
    if (const auto failure = persist::readTankFile(text, state_, held)) {
        platform::logProblem(readFailureSaid(dataFilePath_, *failure, head->cut));
        kept = keepUnreadableFile();
        return false;
    }
    if (specialModeOffered(state_.ballsize)) {
        menu.special->setEnabled(true);
    }
    pomuru->setBox(ShapeBox{held.ballLeft, held.ballTop, static_cast<float>(state_.ballsize),
                            static_cast<float>(state_.ballsize)});
    menu.suiryu->setChecked(held.markersShown);
    if (form4_) {
        form4_->menu.suiryu->setChecked(held.markersShown);
    }
    menu.Item->setChecked(held.iconsShown);

    // Each procedure sets viewmode itself, so only one of these acts.
    if (state_.viewmode == kPocketMode) {
        pocket_Click();
    }
    if (state_.viewmode == kLargeMode) {
        largemode_Click();
    }
    if (state_.viewmode == kSpecialMode) {
        specialmode();
    }
    if (state_.viewmode == kSpecialPocketMode) {
        specialmode();
        pocket_Click();
    }
    return true;
}

// The end command would store a fresh tank over the unreadable file, so it is kept whole beside
// it first, never over an older kept one: a file broken by one bad edit can still be mended by
// hand. Where it cannot be kept, it is never written over.
std::vector<platform::Sentence> Form1::keepUnreadableFile() {
    platform::FileError error;
    if (const auto kept = platform::keepFileAside(dataFilePath_, kKeptSuffix, error)) {
        platform::logProblem(platform::Sentence{text::kLogKeptUnreadable, {*kept}});
        const std::size_t slash = kept->rfind('/');
        return {platform::Sentence{text::kKeptAs,
                                   {slash == std::string::npos ? *kept : kept->substr(slash + 1)}}};
    }
    platform::logProblem(
        platform::Sentence{text::kLogUnreadableStays, {platform::worded(fileErrorSaid(error))}});
    unreadableFileStays_ = true;
    return {platform::Sentence{text::kNotKept, {}},
            platform::Sentence{"%1", {failureReason(error)}},
            platform::Sentence{text::kNotKeptAdvice, {}}};
}

void Form1::initial_Click() {
    int answer = platform::vbYes;
    if (!state_.freshstart) {
        answer = toolkit_.messages().MsgBox(text::kResetQuestion, MessageButtons::YesNo,
                                            text::kResetTitle);
    }
    if (answer == platform::vbYes) {
        ShapeBox ball = pomuru->box();
        resetToFreshTank(state_, ball);
        pomuru->setBox(ball);
    }
    display();
    noteView();
}

void Form1::finish_Click() {
    storeAndEnd(true);
}

void Form1::finishUnattended() {
    storeAndEnd(false);
}

void Form1::noteView() {
    const ShapeBox ball = pomuru->box();
    shownView_ = {ball.Left, ball.Top, menu.suiryu->Checked(), menu.Item->Checked()};
}

bool Form1::storeTank(platform::FileError& error) {
    noteView();
    return writeTank(error);
}

bool Form1::writeTank(platform::FileError& error) {
    // The old file is replaced only once the new one is safely on disk; an unreadable one that
    // could not be set aside only stops counting once someone has moved it away. A link is
    // written through only to a tank: one aimed at any other file would have it replaced.
    const platform::ThroughLinks toATank{
        persist::kTankFileHead, [](const platform::FileHead& head) {
            TankState scratch;
            persist::HeldView held;
            return !persist::readTankFile(
                head.cut ? persist::wholeValuesOf(head.bytes) : std::string_view(head.bytes),
                scratch, held);
        }};
    const bool stored = platform::replaceFileSafely(
        dataFilePath_, persist::writeTankFile(state_, shownView_), error,
        unreadableFileStays_ ? platform::Overwrite::Never : platform::Overwrite::Allowed, toATank);
    if (stored) {
        unreadableFileStays_ = false;
    }
    return stored;
}

void Form1::storeAndEnd(bool someoneWatches) {
    if (ending_ || !loaded_) {
        // The first ending has stored what it could and waits in its message box, or start-up
        // waits in one with a tank not yet whole.
        ending_ = true;
        toolkit_.endProgram(cutShortStatus_);
        return;
    }
    ending_ = true;
    platform::FileError error;
    const bool stored = storeTank(error);
    // Nothing is written after this, so the next pomuru may start while this one winds down.
    tankLock_.release();
    if (stored) {
        toolkit_.endProgram(kEndedWell);
        return;
    }
    platform::logProblemToSystem(
        platform::Sentence{text::kLogNotStored, {platform::worded(fileErrorSaid(error))}});
    if (someoneWatches) {
        const std::string prompt = std::string(text::kSaveFailed) + "\r" + failureReason(error);
        toolkit_.messages().MsgBox(prompt, MessageButtons::Ok);
    }
    toolkit_.endProgram(kTankNotStored);
}

std::optional<bool> Form1::storeWithoutToolkit() {
    // A program that does not hold the tank would write its own over the holder's; one whose
    // lock could not be made at all is told so at start and ends the usual way only.
    if (ending_ || !loaded_ || tankLock_.state() != platform::TankLock::State::Held) {
        return std::nullopt;
    }
    ending_ = true;
    platform::FileError error;
    const bool stored = writeTank(error);
    tankLock_.release();
    if (!stored) {
        platform::logProblemToSystem(
            platform::Sentence{text::kLogNotStored, {platform::worded(fileErrorSaid(error))}});
    }
    return stored;
}

void Form1::bringForward() {
    // Every window the user minimised comes back, the tank's own first and then those they own: a
    // manager may bring back an owned window alone and leave the tank window minimised.
    window->restore();
    if (form4_) {
        form4_->window->restore();
    }
    if (form2_) {
        form2_->window->restore();
    }
    if (frmAbout_) {
        frmAbout_->window->restore();
    }
    if (form2_ && form2_->window->Visible()) {
        form2_->window->bringToFront();
    } else if (isMiniMode(state_.viewmode) && form4_ && form4_->window->Visible()) {
        form4_->window->bringToFront();
    } else {
        window->bringToFront();
    }
}

void Form1::Form_Unload() {
    finish_Click();
}

}  // namespace pomuru::ui
