// The program's windows made in one language, headless, for the language tests.
#pragma once

#include <QLabel>
#include <QList>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>
#include <memory>

#include "platform/qt/qt_toolkit.h"
#include "platform/qt/qt_translation.h"
#include "platform/qt/qt_window.h"
#include "scripted_messages.h"
#include "support/temp_dir.h"
#include "ui/form1.h"

namespace pomuru::testing {

// The tank window and its status and about windows, made after the language was chosen; back to
// Japanese afterwards.
class WindowsIn {
  public:
    explicit WindowsIn(platform::Language language) : toolkit_(&messages) {
        platform::showTextsIn(language);
        platform::translateToolkitTexts();
        form1 = std::make_unique<ui::Form1>(toolkit_, dir_.file("pomuru.dat"));
        form1->form2();
        form1->version_Click();
    }
    ~WindowsIn() {
        form1.reset();
        platform::showTextsIn(platform::Language::Japanese);
        platform::translateToolkitTexts();
    }
    WindowsIn(const WindowsIn&) = delete;
    WindowsIn& operator=(const WindowsIn&) = delete;

    static QWidget* widgetOf(platform::Window& window) {
        return dynamic_cast<platform::QtWindow&>(window).widget();
    }
    static QMenuBar* menuBarOf(platform::Window& window) {
        return dynamic_cast<platform::QtWindow&>(window).menuBar();
    }

    platform::ScriptedMessages messages;
    std::unique_ptr<ui::Form1> form1;

  private:
    TempDir dir_;
    platform::QtToolkit toolkit_;
};

}  // namespace pomuru::testing
