// Form1, the tank window: it shows the tank session (the tank record, the timers' wishes, the view
// mode) and holds every procedure of the program.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/random_source.h"
#include "model/speed_presets.h"
#include "model/tank_session.h"
#include "model/tank_state.h"
#include "persist/datafile.h"
#include "platform/tank_lock.h"
#include "platform/text_file.h"
#include "platform/toolkit.h"
#include "render/scene.h"
#include "render/sprites.h"
#include "ui/exit_status.h"

namespace pomuru::ui {

class Form2;
class Form4;
class FrmAbout;

class Form1 {
  public:
    // `dataFilePath` is the tank file, pomuru.dat in the working directory for the real program.
    Form1(platform::Toolkit& toolkit, std::string dataFilePath,
          std::unique_ptr<RandomSource> random = std::make_unique<UnseededRandom>());
    ~Form1();
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // Start-up, then the toolkit shows the window.
    void Form_Load();
    void Show();

    // Life cycle.
    void initial_Click();
    void finish_Click();
    void Form_Unload();
    // The end when nobody may be watching (a signal, the session ending): a failed store is
    // logged, never asked about. During an ending already under way, or before start-up has
    // finished (a half-read tank is not stored), it ends at once.
    void finishUnattended();
    // Stores the tank as the end does, without ending and without a word on success; changes
    // nothing in the tank, the timers or the windows.
    void autosave();
    // The last store, for an end the toolkit makes by itself (the display has gone): the tank
    // record with the ball and the display toggles as the last tick or command left them, through
    // the file layer alone, with no call on the toolkit. Only while this program holds the tank,
    // start-up has finished and no ending has begun, and it then counts as the ending; whether it
    // stored (a failure is logged as the end's is), or nullopt where it may not store.
    std::optional<bool> storeWithoutToolkit();
    // Asked when another program holds this tank, with the tank folder's id
    // (TankLock::tankFolderId); whether that one was brought forward, so that this one ends
    // quietly instead of saying the tank is in use.
    std::function<bool(const std::string& tankFolderId)> forwardToRunning;
    // Told as soon as this program holds the tank, with the same id.
    std::function<void(const std::string& tankFolderId)> onTankHeld;
    // A second start's request: the status window when it is open, else the mini window in a
    // mini mode, else this window comes to the front.
    void bringForward();
    // `wrap` is given the tick's handler and returns the one the tick's timer runs instead.
    void wrapTickHandler(const std::function<std::function<void()>(std::function<void()>)>& wrap);

    // Timers.
    void Timer1_Timer();
    void Timer2_Timer();

    // Care, speed and display commands.
    void hiryo_Click();
    void mizukae_Click();
    void hiryobutton_Click();
    void mizukaebutton_Click();
    void hs_Click();
    void ms_Click();
    void ls_Click();
    void lss_Click();
    void suiryu_Click();
    void Item_Click();
    void suiryuon_Click();
    void sewa_Click();
    void version_Click();
    void jotai_Click();
    // The status window closed (its 戻る or its title bar).
    void statusClosed();

    // View modes.
    void ratiosetting();
    void pocket_Click();
    void largemode_Click();
    void special_Click();
    void specialmode();
    void pocketkaijo();

    // Pointer.
    void suiryuki_Click(int index);
    void setsuiryu(int kind);
    void Picture1_MouseDown(int button, int shift, double x, double y);
    void Picture1_MouseMove(int button, int shift, double x, double y);

    // Drawing.
    void display();

    // The forwarding procedures the mini window's pop-up menu calls, and what each runs.
    using Procedure = void (Form1::*)();
    static constexpr Procedure finishcaller = &Form1::finish_Click;
    static constexpr Procedure hiryocaller = &Form1::hiryo_Click;
    static constexpr Procedure hscaller = &Form1::hs_Click;
    static constexpr Procedure initialcaller = &Form1::initial_Click;
    static constexpr Procedure jotaicaller = &Form1::jotai_Click;
    static constexpr Procedure lscaller = &Form1::ls_Click;
    static constexpr Procedure lsscaller = &Form1::lss_Click;
    static constexpr Procedure mizukaecaller = &Form1::mizukae_Click;
    static constexpr Procedure mscaller = &Form1::ms_Click;
    static constexpr Procedure suiryucaller = &Form1::suiryu_Click;

    TankState& state() { return state_; }
    const TankState& state() const { return state_; }
    const TankSession& session() const { return session_; }
    Form4& form4();  // loads the mini window, hidden, when first needed
    Form2& form2();  // loads the status window, hidden, on first use
    FrmAbout* frmAbout() { return frmAbout_.get(); }  // null while not loaded
    void unloadAbout();
    double& aboutAngle() { return aboutAngle_; }

  private:
    // The tests read the controls through this one class.
    friend class Form1Probe;

    // Controls, named as the window's layout names them.
    std::unique_ptr<platform::Window> window;
    platform::PictureButton* hiryobutton = nullptr;
    platform::PictureButton* mizukaebutton = nullptr;
    std::array<platform::PictureButton*, kItemKinds.size()> suiryuki{};
    platform::PictureButton* suiryuon = nullptr;
    platform::Surface* Picture1 = nullptr;
    std::unique_ptr<platform::Picture> Picture2;  // the sprite sheet
    render::FloorRect Shape2;
    platform::Label* Label1 = nullptr;
    platform::Label* Label2 = nullptr;
    platform::Shape* bubble = nullptr;
    platform::Shape* pomuru = nullptr;
    std::unique_ptr<platform::Timer> Timer1;
    std::unique_ptr<platform::Timer> Timer2;

    struct Menus {
        platform::MenuItem* config = nullptr;
        platform::MenuItem* initial = nullptr;
        platform::MenuItem* disp = nullptr;
        platform::MenuItem* hs = nullptr;
        platform::MenuItem* ms = nullptr;
        platform::MenuItem* ls = nullptr;
        platform::MenuItem* lss = nullptr;
        platform::MenuItem* suiryu = nullptr;
        platform::MenuItem* Item = nullptr;
        platform::MenuItem* pocket = nullptr;
        platform::MenuItem* largemode = nullptr;
        platform::MenuItem* special = nullptr;
        platform::MenuItem* sewa = nullptr;
        platform::MenuItem* mizukae = nullptr;
        platform::MenuItem* hiryo = nullptr;
        platform::MenuItem* jotai = nullptr;
        platform::MenuItem* finish = nullptr;
        platform::MenuItem* version = nullptr;
    } menu;

    void buildLayout();
    void buildMenus();
    void runPreset(SpeedPresetId id);
    // Starts and stops the timers as the session orders.
    void obey(const TimerOrders& orders);
    // The sizes large mode gives the mini window on `screen`, with the frames as now known.
    void fitLargeMode(const platform::ScreenMetrics& screen);
    // The manager's frame round the mini window is known, or has changed.
    void miniWindowFramed();
    // Sets ratio from the two views' heights and scales the mini view's floor by it.
    void scaleMiniView(double mainHeight, double miniHeight);
    // The mini view's floor from the main view's at the scale.
    void scaleMiniFloor(Form4& mini);
    void drawPreview(double x, double y);
    render::SceneViews sceneViews();
    render::SpriteContext spriteContext(const render::SceneViews& views);
    bool holdTankFolder();
    bool readTank(std::vector<platform::Sentence>& kept);
    // The line for the start-up box saying where the unreadable file went.
    std::vector<platform::Sentence> keepUnreadableFile();
    void startAutosave();
    bool storeTank(platform::FileError& error);
    // What the tank file keeps of the window (the ball's place, the display toggles), read from
    // the toolkit into shownView_.
    void noteView();
    bool writeTank(platform::FileError& error);
    void storeAndEnd(bool someoneWatches);
    void mouseDownOnItems(int button, double x, double y);
    void releaseBubbleFromBall(double x, double y);

    platform::Toolkit& toolkit_;
    std::string dataFilePath_;
    std::unique_ptr<RandomSource> random_;
    TankSession session_;
    TankState& state_ = session_.state();
    std::unique_ptr<Form4> form4_;
    // The mini view's ball as the last tick placed it; none before the first tick.
    std::optional<ShapeBox> miniBall_;
    std::unique_ptr<Form2> form2_;
    std::unique_ptr<FrmAbout> frmAbout_;
    std::unique_ptr<FrmAbout> retiredAbout_;
    double aboutAngle_ = 0;  // the about window's phase, kept while it is unloaded
    platform::TankLock tankLock_;
    // The unreadable tank file could not be set aside, so it is never written over.
    bool unreadableFileStays_ = false;
    bool loaded_ = false;  // start-up has finished: the tank is whole and may be stored
    bool ending_ = false;  // from the end's first step on, also while its message box waits
    // The view as last noted: the store that may not call the toolkit writes this.
    persist::HeldView shownView_;
    int cutShortStatus_ = kTankNotStored;  // the exit status of an ending that stores nothing
    std::unique_ptr<platform::Timer> autosaveTimer_;
};

}  // namespace pomuru::ui
