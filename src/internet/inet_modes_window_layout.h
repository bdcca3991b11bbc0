#pragma once
// The internet services window's layout: a menu of service buttons, each
// cutting three cells (normal, under the mouse, pressed) from its own place
// in the window's button picture.
#include "interface/window_layout.h"

namespace lumena {

inline constexpr PictureSheet kInetModesSheet{"FormInetModesButtons", "ButIMode.psd"};
inline constexpr int kInetModesWidth = 286, kInetModesHeight = 202, kInetModesCaption = 20;

// Three cells in a row (normal, under the mouse, pressed) from its place in the sheet.
constexpr ControlLayout InetModesButton(std::string_view name, ButtonIcon icon, ControlPlace place, int cellLeft,
                                        int cellTop, std::string_view hintKey) {
  return CellButton(name, icon, kInetModesSheet, place, {cellLeft, cellTop, place.width, place.height, 1, 3}, hintKey);
}

// The publisher messages' button gets cells of its own below the chat's,
// so that it does not show the postcard's look when an interface shows it.
inline constexpr ControlLayout kInetModesWindowControls[] = {
    {"CaptionBar", ControlKind::CaptionBar, 0, 0, kInetModesWidth, kInetModesCaption},
    CaptionButton("ButtonExit", ButtonIcon::Close, 253, "ButtonCloseHint"),
    InetModesButton("ButtonOpenSite", ButtonIcon::OpenSite, {70, 31, 67, 50}, 0, 1, "ButtonOpenSiteHint"),
    InetModesButton("ButtonDownloadElements", ButtonIcon::DownloadElements, {154, 31, 68, 52}, 0, 55,
                    "ButtonDownloadElementsHint"),
    InetModesButton("ButtonDownloadGallery", ButtonIcon::DownloadGallery, {64, 90, 55, 44}, 0, 149,
                    "ButtonDownloadGalleryHint"),
    InetModesButton("ButtonUploadGallery", ButtonIcon::UploadGallery, {172, 90, 55, 42}, 0, 107,
                    "ButtonUploadGalleryHint"),
    InetModesButton("ButtonChat", ButtonIcon::Chat, {74, 142, 62, 43}, 1, 247, "ButtonChatHint"),
    InetModesButton("ButtonPostcard", ButtonIcon::Postcard, {165, 143, 47, 49}, 0, 196, "ButtonPostCardHint"),
    InetModesButton("ButtonPublisherMessages", ButtonIcon::Messages, {227, 136, 47, 49}, 0, 290, "ButtonMessagesHint"),
};

inline constexpr WindowLayout kInetModesWindowLayout{"FormInetModes",  "FormIMod.psd",    kInetModesWidth,
                                                     kInetModesHeight, kInetModesCaption, kInetModesWindowControls};

}  // namespace lumena
