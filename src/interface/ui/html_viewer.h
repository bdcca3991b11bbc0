#pragma once
// The page viewer of the help, tips, catalog, queries and publisher windows.
// Pages come from files or from assembled lines; their pictures and linked
// pages come only from the page's folder or the data roots. Radio buttons and
// check boxes are drawn as glyph links (HtmlForm). The viewer keeps its own
// history, so that it never follows a link the way QTextBrowser would.
#include <QPoint>
#include <QTextBrowser>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "interface/html_form.h"
#include "platform/shell_open.h"
#include "platform/stored_path.h"

namespace lumena {

class HtmlViewer : public QTextBrowser {
  Q_OBJECT

 public:
  explicit HtmlViewer(QWidget* parent = nullptr, DataRoots dataRoots = {});

  void SetDataRoots(DataRoots dataRoots) { dataRoots_ = std::move(dataRoots); }
  // The pages kept for Back() from the next page on; the oldest go first.
  void SetHistoryLimit(size_t pages);

  // Shows a page file, its folder the base of its references. False, with
  // the page shown kept, when the file cannot be read.
  bool LoadFile(const std::filesystem::path& file);
  // Shows an assembled page and starts a new history with it.
  void LoadLines(std::span<const std::string> lines, const std::filesystem::path& baseFolder);
  void LoadText(std::string_view html, const std::filesystem::path& baseFolder);
  // The file shown; empty for an assembled page or before any page.
  std::filesystem::path CurrentFile() const;

  size_t HistorySize() const { return history_.size(); }
  size_t HistoryIndex() const { return current_; }
  // Shows the page before the current one; false at the history's start.
  bool Back();

  // The radio buttons and check boxes of the page shown.
  std::span<const HtmlControl> Controls() const;
  void SetChecked(size_t index, bool checked);

  // Selects the whole page and copies it to the clipboard.
  void CopyAll();
  // Prints the whole page; false when the user cancelled. Throws EFileError
  // when the printer failed.
  bool Print();

  // A link was clicked, its text as the page wrote it; setting `handled`
  // keeps the viewer from acting on it.
  std::function<void(const std::string& link, bool& handled)> OnLinkClicked;
  // A radio button or check box was clicked; its state has changed already.
  std::function<void(size_t control)> OnControlClicked;
  // Opens web and mail addresses.
  std::function<bool(std::string_view address)> OpenAddress = OpenWithDefaultProgram;
  // Plays a video clip link; such links do nothing without it.
  std::function<void(const std::string& link)> OnClip;

 protected:
  QVariant loadResource(int type, const QUrl& name) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  struct Page {
    std::filesystem::path file;  // empty for an assembled page
    std::filesystem::path base;
    HtmlForm form;
    QPoint scroll;  // where the page was left
  };

  // Shows a new page after the current one, dropping the pages ahead of it.
  void Push(Page page);
  void Show(size_t index);
  // The bytes of a file a page refers to; none when it may not be read.
  QByteArray ResourceBytes(const QUrl& name) const;
  // Draws the current page again where it is scrolled to.
  void Redraw();
  QPoint ScrollPosition() const;
  void Activate(const std::string& link);
  void Follow(std::string_view link);
  // The link as the page wrote it: QUrl would change its case and escapes.
  QString ActivatedLink(const QUrl& url);

  DataRoots dataRoots_;
  std::vector<Page> history_;
  size_t current_ = 0;
  size_t historyLimit_ = 50;
  QString pressedLink_;
};

}  // namespace lumena
