#pragma once
// The two clip windows' layout: the picture panel under the caption, the
// player's buttons and position slider under it (Play and Stop in one
// place, only one shown), and at the right the list of clips (the folder
// window) or the full-screen button (the clip window). Both share one skin
// and one button picture.
#include <array>
#include <span>

#include "interface/window_layout.h"

namespace lumena {

inline constexpr PictureSheet kVideoSheet{"FormVideoButtons", "ButVideo.psd"};
inline constexpr std::string_view kVideoSkinDefault = "FormVideo.psd";
inline constexpr int kVideoWidth = 543, kVideoHeight = 330, kVideoCaption = 20;
inline constexpr int kVideoButtonSide = 32, kVideoButtonsTop = 282;
inline constexpr int kVideoThumbWidth = 12, kVideoSliderHeight = 16;
// The picture area: the clip's frames are drawn to this size.
inline constexpr ControlPlace kVideoPanel{12, 32, 320, 240};
inline constexpr ControlPlace kVideoFileList{344, 32, 187, 282};
inline constexpr ControlPlace kVideoSliderPlace{176, kVideoButtonsTop + 8, 156, kVideoSliderHeight};
// The timer step that follows the position, and the frame time of a clip
// that does not tell its own.
inline constexpr int kVideoTimerMilliseconds = 100, kVideoDefaultFrameMilliseconds = 40;

// The sheet's rows of button cells, then the thumb and the track.
enum VideoSheetRow : int {
  kVideoRowPlay,
  kVideoRowStop,
  kVideoRowPause,
  kVideoRowBack,
  kVideoRowStep,
  kVideoRowMaximize,
  kVideoRows
};
inline constexpr int kVideoThumbTop = kVideoRows * kVideoButtonSide;
inline constexpr int kVideoTrackTop = kVideoThumbTop + kVideoSliderHeight;

constexpr ControlLayout VideoButton(std::string_view name, ButtonIcon icon, int left, int row,
                                    std::string_view hintKey) {
  return SheetButton(name, icon, kVideoSheet, {left, kVideoButtonsTop, kVideoButtonSide, kVideoButtonSide},
                     row * kVideoButtonSide, hintKey);
}

// The player's controls, with each window's own hint keys; the clip window
// adds its full-screen button.
struct VideoHints {
  std::string_view play, stop, pause, back, step;
};
inline constexpr size_t kVideoPlayerControlCount = 9;

constexpr std::array<ControlLayout, kVideoPlayerControlCount + 1> VideoControls(VideoHints hints, ControlLayout extra) {
  return {ControlLayout{"CaptionBar", ControlKind::CaptionBar, 0, 0, kVideoWidth, kVideoCaption},
          CaptionButton("ButtonExit", ButtonIcon::Close, 524, "ButtonCloseHint"),
          VideoButton("ButtonPlay", ButtonIcon::ClipPlay, 12, kVideoRowPlay, hints.play),
          VideoButton("ButtonStop", ButtonIcon::ClipStop, 12, kVideoRowStop, hints.stop),
          VideoButton("ButtonPause", ButtonIcon::ClipPause, 52, kVideoRowPause, hints.pause),
          VideoButton("ButtonBack", ButtonIcon::ClipBack, 92, kVideoRowBack, hints.back),
          VideoButton("ButtonStep", ButtonIcon::ClipStep, 132, kVideoRowStep, hints.step),
          SheetButton("SliderPositionButton", ButtonIcon::SliderThumb, kVideoSheet,
                      {0, 0, kVideoThumbWidth, kVideoSliderHeight}, kVideoThumbTop, {}),
          SheetSlider("SliderPosition", "SliderPositionButton", kVideoSheet, kVideoSliderPlace, kVideoTrackTop, {}),
          extra};
}

inline constexpr auto kVideoClipWindowControls =
    VideoControls({"FormVideoClipPlayButtonHint", "FormVideoClipStopButtonHint", "FormVideoClipPauseButtonHint",
                   "FormVideoClipBackButtonHint", "FormVideoClipStepButtonHint"},
                  VideoButton("ButtonMaximize", ButtonIcon::ClipMaximize, kVideoFileList.left, kVideoRowMaximize,
                              "ButtonMaximizeHint"));
// The folder window has no extra control: its table ends before the last row.
inline constexpr auto kVideoWindowControlsAll =
    VideoControls({"FormVideoPlayButtonHint", "FormVideoStopButtonHint", "FormVideoPauseButtonHint",
                   "FormVideoBackButtonHint", "FormVideoStepButtonHint"},
                  {});
inline constexpr std::span<const ControlLayout> kVideoWindowControls{kVideoWindowControlsAll.data(),
                                                                     kVideoPlayerControlCount};

inline constexpr WindowLayout kVideoClipWindowLayout{"FormVideoClip", kVideoSkinDefault, kVideoWidth,
                                                     kVideoHeight,    kVideoCaption,     kVideoClipWindowControls};
inline constexpr WindowLayout kVideoWindowLayout{"FormVideo",  kVideoSkinDefault, kVideoWidth,
                                                 kVideoHeight, kVideoCaption,     kVideoWindowControls};

}  // namespace lumena
