// The setup window's play list, shared with the background music: adding,
// deleting, moving and checking entries, and playing them.
#include <QFileDialog>
#include <filesystem>

#include "interface/interface_context.h"
#include "interface/ui/graphic_button.h"
#include "interface/ui/sound_hint.h"
#include "media/ui/music_player.h"
#include "platform/ui/qt_text.h"
#include "shell/run_context.h"
#include "shell/setup_settings.h"
#include "shell/setup_window_layout.h"
#include "shell/ui/form_setup.h"
#include "shell/ui/form_setup_controls.h"
#include "workfile/ui/save_dialog.h"

namespace fs = std::filesystem;

namespace lumena {

namespace {

std::string FileNameOnly(const std::string& path) { return fs::path(path).filename().string(); }

}  // namespace

// The play button stays disabled without audio output or with an empty list, whatever `on` is.
void TFormSetup::ShowMusicOn(bool on) {
  playButton_->SetPressed(on);
  playButton_->setEnabled(TMusicPlayer::HasAudioOutput() && !services_.music.List().Empty());
  services_.soundHint.SoundAfter = on;
  // The run's start-up music setting follows whatever this shows.
  services_.run.startup.playMusic = on;
}

void TFormSetup::StartPlaying(std::optional<size_t> entry) {
  services_.music.StartPlaying(entry);
  // The shown state comes from the player rather than the request, so a start that does not switch
  // music on shows as off.
  ShowMusicOn(services_.music.MusicOn());
}

void TFormSetup::StopPlaying() {
  services_.music.StopPlaying();
  ShowMusicOn(false);
}

void TFormSetup::ButtonPlayMusicClick() {
  if (services_.music.MusicOn()) return StopPlaying();
  const MusicPlayList& list = services_.music.List();
  const int row = playList_->currentRow();
  const std::optional<size_t> selected = row >= 0 ? std::optional<size_t>(row) : std::nullopt;
  const bool selectedPlays = selected && list[*selected].Checked && list[*selected].Playable;
  // For example, if row 2 is checked and playable, row 2 plays; if it is unchecked, NextAfter(2)
  // picks the entry; with no row selected, NextAfter gets nullopt.
  const std::optional<size_t> entry = selectedPlays ? selected : list.NextAfter(selected);
  // With nothing to play, the button is shown released.
  if (!entry) return ShowMusicOn(false);
  StartPlaying(entry);
}

void TFormSetup::FillPlayList(std::optional<size_t> selected) {
  const MusicPlayList& list = services_.music.List();
  // ShowEntry saves and restores filling_, so its own reset does not end this outer fill early.
  filling_ = true;
  playList_->clear();
  for (size_t i = 0; i < list.Size(); ++i) {
    auto* item = new QListWidgetItem(ToQString(FileNameOnly(list[i].FileName)), playList_);
    item->setSizeHint(QSize(0, kPlayListRowHeight));
    ShowEntry(*item, i);
  }
  // A selection past the end is ignored and no row is made current.
  if (selected && *selected < list.Size()) playList_->setCurrentRow(static_cast<int>(*selected));
  filling_ = false;
  ShowMusicOn(services_.music.MusicOn());
}

void TFormSetup::ShowEntry(QListWidgetItem& item, size_t index) {
  const TMusicFileInfo& entry = services_.music.List()[index];
  const bool wasFilling = filling_;
  filling_ = true;
  Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled;
  // A file that failed shows unchecked and disabled for the rest of the run.
  if (entry.Playable) flags |= Qt::ItemIsEnabled;
  item.setFlags(flags);
  // An unplayable entry shows unchecked even when its Checked flag is set.
  item.setCheckState(entry.Playable && entry.Checked ? Qt::Checked : Qt::Unchecked);
  filling_ = wasFilling;
}

void TFormSetup::ButtonAddMusicFileClick() {
  QFileDialog dialog(this, ToQString(GetTermin("FormSetupButtonAddMusicFileHint", "Add music files")),
                     ToQString(musicDialogFolder_.string()));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFiles);
  dialog.setNameFilters(DialogFilters(MusicOpenFilters(TMusicPlayer::Mp3Available())));
  if (dialog.exec() != QDialog::Accepted) return;
  // The next dialog opens in the folder last browsed.
  musicDialogFolder_ = dialog.directory().absolutePath().toStdString();
  std::vector<std::string> files;
  for (const QString& file : dialog.selectedFiles()) files.push_back(file.toStdString());
  AddMusicFiles(files);
}

void TFormSetup::AddMusicFiles(const std::vector<std::string>& files) {
  // Add returns the row to select and the refused names; each refused name gets its own message
  // after the list is redrawn.
  const MusicPlayList::AddResult added = services_.music.List().Add(files);
  FillPlayList(added.selected);
  for (const std::string& refused : added.refused)
    services_.tellText(
        GetTermin("MessageMusicFileNameHasSemicolon", "The play list cannot keep a file whose name holds a semicolon") +
        "\r" + refused);
}

void TFormSetup::PlayListDelete() {
  const int row = playList_->currentRow();
  if (row < 0) return;
  MusicPlayList& list = services_.music.List();
  const auto index = static_cast<size_t>(row);
  // When the entry being deleted is the current one and music is on, it is first unchecked and
  // play moves on, before its row is removed.
  if (services_.music.MusicOn() && list.Current() == index) {
    list.SetChecked(index, false);
    services_.music.PlayNext();
  }
  list.Remove(index);
  // Emptying the list switches the music off.
  if (list.Empty()) StopPlaying();
  FillPlayList(std::nullopt);
}

void TFormSetup::PlayListMove(int from, int to) {
  services_.music.List().Move(static_cast<size_t>(from), static_cast<size_t>(to));
  // The moved entry stays selected at its new row.
  FillPlayList(static_cast<size_t>(to));
}

void TFormSetup::PlayListCheck(int row, bool checked) {
  if (row < 0) return;
  MusicPlayList& list = services_.music.List();
  const auto index = static_cast<size_t>(row);
  list.SetChecked(index, checked);
  if (!services_.music.MusicOn()) return;
  // While music is on, checking a playable entry starts it if nothing is playing, and unchecking
  // the current entry skips to the next one.
  if (checked && list[index].Playable && !services_.music.IsPlaying())
    StartPlaying(index);
  else if (!checked && list.Current() == index)
    services_.music.PlayNext();
}

void TFormSetup::PlayListDoubleClick() {
  const int row = playList_->currentRow();
  // A double-click plays only while music is on, and only a checked, playable entry.
  if (row < 0 || !services_.music.MusicOn()) return;
  const TMusicFileInfo& entry = services_.music.List()[static_cast<size_t>(row)];
  if (entry.Checked && entry.Playable) StartPlaying(static_cast<size_t>(row));
}

}  // namespace lumena
