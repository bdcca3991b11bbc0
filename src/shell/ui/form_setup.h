#pragma once
// The setup window: the interface, the background music's play list, the
// music, sound and tips switches, the calibration colour, the mail server
// and the print margins. Switches act at once; only Save writes the
// settings file. Other windows rest while it is open.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interface/interface_list.h"
#include "interface/ui/skinned_form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidgetItem;

namespace lumena {

class TFormTips;
class TGraphicButton;
class TMusicPlayer;
class TPictureControl;
class TPlayListBox;
class TSoundHint;
class TUpDown;
struct RunContext;

struct SetupServices {
  RunContext& run;
  TMusicPlayer& music;
  TFormTips* tips;  // none while the run has no tips window
  TSoundHint& soundHint;
  // A notice by its text key, and a finished text.
  std::function<void(std::string_view key)> tell;
  std::function<void(const std::string& text)> tellText;
};

class TFormSetup : public TSkinnedForm {
  Q_OBJECT

 public:
  TFormSetup(SetupServices services, const TGraphicButton& mainExit, TGraphicButton& setupButton);

  // The chosen interface folder, with its "\".
  const std::string& ChosenInterface() const { return chosenFolder_; }

  void ComboBoxInterfaceNameChange(int index);
  void ButtonCurrentCalibrationColorClick();
  void ButtonDefaultCalibrationColorClick();
  void ButtonSoundEffectsClick();
  void ButtonShowTipsClick();
  void ButtonPlayMusicClick();
  void ButtonAddMusicFileClick();
  // Appends the files as the music dialog's OK does.
  void AddMusicFiles(const std::vector<std::string>& files);
  void PlayListDelete();
  void PlayListMove(int from, int to);
  void PlayListCheck(int row, bool checked);
  void PlayListDoubleClick();
  // False, with the reason told, when the file could not be written.
  bool ButtonSaveSettingsClick();
  void ButtonOKClick() { close(); }

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  void BuildOwnControls();
  void SetTexts();
  void FillInterfaces();
  void DrawInterfacePreview();
  void ShowCalibrationColour();
  void ShowSwitches();
  void FillPlayList(std::optional<size_t> selected);
  void ShowEntry(QListWidgetItem& item, size_t index);
  void ShowMusicOn(bool on);
  void StartPlaying(std::optional<size_t> entry);
  void StopPlaying();
  void FollowTips(bool shown);
  // The number fields as they are saved: what does not convert is
  // rewritten with its default.
  void ReadNumberFields();

  SetupServices services_;
  TGraphicButton& setupButton_;
  InterfaceList interfaces_;
  std::string chosenFolder_ = "DEFAULT\\";
  std::filesystem::path musicDialogFolder_;
  bool filling_ = false;
  QComboBox* interfaceBox_;
  TPictureControl* preview_;
  TPlayListBox* playList_;
  QLineEdit* mailServer_;
  QLineEdit* mailPort_;
  QLineEdit* leftRightMargins_;
  QLineEdit* topBottomMargins_;
  TUpDown* leftRightUpDown_;
  TUpDown* topBottomUpDown_;
  TGraphicButton* colourButton_;
  TGraphicButton* playButton_;
  TGraphicButton* soundButton_;
  TGraphicButton* tipsButton_;
};

}  // namespace lumena
