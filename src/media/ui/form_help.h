#pragma once
// The help window: a help page per topic, opened with F1 from any window
// and by the main window's help button. Its tips toggle follows the tips
// window; web and mail links go to the desktop, clip links to a clip
// window, "help://" links to the page they name.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "interface/ui/skinned_form.h"
#include "platform/stored_path.h"

namespace lumena {

class HtmlViewer;
class IniFile;
class TFormTips;
class TGraphicButton;

struct HelpWindowServices {
  const IniFile& settings;  // section "HELP TOPICS"
  std::filesystem::path helpFolder;
  std::filesystem::path catalogFolder;  // where the clips of links are
  DataRoots roots;
  // Shows a finished text (why printing failed) in the message window.
  std::function<void(const std::string& text)> tell;
};

class TFormHelp : public TSkinnedForm {
  Q_OBJECT

 public:
  // `helpButton` is the main window's, pressed while this window shows.
  TFormHelp(HelpWindowServices services, TFormTips& tips, TGraphicButton& helpButton,
            const TGraphicButton& mainMinimize, const TGraphicButton& mainExit);

  // Shows the page of a topic, or the page a "help://" link names; the
  // "Contents" page when there is none. The page shown is not loaded again.
  void ShowHelp(std::string_view topicOrLink, bool isLink);
  // The main window's help button: closes the help when it shows, else
  // opens the contents.
  void ToggleContents();
  void StepBack();
  void PrintPage();
  // Switches tips on (with this window's tip) or off (closing the tips).
  void ToggleTips();

  HtmlViewer& Viewer() const { return *viewer_; }

 protected:
  void FormShow() override;
  void FormClose() override;
  void FormKeyUp(QKeyEvent* event) override;

 private:
  void LinkClicked(const std::string& link, bool& handled);
  void PlayClip(const std::string& link) const;
  TGraphicButton& Button(const char* name) const;

  HelpWindowServices services_;
  TFormTips& tips_;
  TGraphicButton& helpButton_;
  HtmlViewer* viewer_;
};

}  // namespace lumena
