#pragma once
// The tips window: a short page per topic, offered when a window is
// activated while tips are on. It shows without taking the keyboard from
// the window that offered it. Closing it switches tips off.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "interface/ui/skinned_form.h"
#include "platform/stored_path.h"

namespace lumena {

class HtmlViewer;
class IniFile;
class TGraphicButton;

struct TipsWindowServices {
  const IniFile& settings;  // section "TIPS TOPICS"
  std::filesystem::path tipsFolder;
  DataRoots roots;
};

class TFormTips : public TSkinnedForm {
  Q_OBJECT

 public:
  TFormTips(TipsWindowServices services, bool tipsOn, const TGraphicButton& mainMinimize,
            const TGraphicButton& mainExit);

  bool TipsOn() const { return tipsOn_; }
  void SetTipsOn(bool on) { tipsOn_ = on; }
  // Shows the topic's tip when forced or when tips are on; without a page
  // of its own, the "Welcome" tip when `fallback`, else nothing. A forced
  // tip brings a minimised window back.
  void ShowTip(std::string_view topic, bool forced, bool fallback);
  HtmlViewer& Viewer() const { return *viewer_; }
  // Opens the help page a tip's "help://" link names.
  std::function<void(const std::string& link)> OnHelpLink;

 signals:
  // The window showed (true) or closed (false): the tips toggles of the
  // setup and help windows follow it.
  void Shown(bool shown);

 protected:
  void FormShow() override;
  void FormClose() override;
  void FormKeyUp(QKeyEvent* event) override;

 private:
  void LinkClicked(const std::string& link, bool& handled);

  TipsWindowServices services_;
  bool tipsOn_;
  HtmlViewer* viewer_;
};

}  // namespace lumena
