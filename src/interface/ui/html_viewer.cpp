/*
 * A QTextBrowser that keeps its own history of pages, each with its file, base folder, HtmlForm
 * and scroll position, and that handles every link itself. Loading a file or text pushes a page,
 * dropping any pages ahead of the current one and the oldest pages past the limit. Show renders
 * the form's HTML and restores the page's scroll. Resource requests go through loadResource, which
 * reads only files resolved against the page's base and the data roots. Clicked links arrive as
 * written: control links toggle form state and redraw, and any other link goes first to
 * OnLinkClicked and then, by its class, to the address opener, the clip handler or Follow.
 */
#include "interface/ui/html_viewer.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QPrinter>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>
#include <optional>
#include <utility>

#include "platform/data_file.h"
#include "platform/link_target.h"
#include "platform/text.h"
#include "platform/ui/print_target.h"

namespace fs = std::filesystem;

namespace lumena {

namespace {

// Pages are the data files' 8-bit text.
HtmlForm FormOf(std::string_view html) { return HtmlForm(AnsiTextToUtf8(html)); }

// What a resource name of a page asks for: a local path, never another scheme.
std::optional<std::string> ResourceTarget(const QUrl& name) {
  // A file: URL gives its local path and a name with no scheme gives its fully decoded path, while
  // names with any other scheme, such as http:, give nothing.
  if (name.isLocalFile()) return name.toLocalFile().toStdString();
  if (name.scheme().isEmpty()) return name.path(QUrl::FullyDecoded).toStdString();
  return std::nullopt;
}

std::optional<QByteArray> TryReadPage(const fs::path& file) {
  const std::optional<std::vector<uint8_t>> bytes = TryReadDataFile(file);
  // An unreadable file gives nothing, which callers turn into an empty array or a failed load.
  if (!bytes) return std::nullopt;
  return QByteArray(reinterpret_cast<const char*>(bytes->data()), static_cast<qsizetype>(bytes->size()));
}

// A picture that cannot be shown is a transparent dot: given none,
// QTextDocument would load the picture's name straight from the disk.
QPixmap PictureOf(const QByteArray& bytes) {
  QPixmap picture;
  if (!picture.loadFromData(bytes)) {
    picture = QPixmap(1, 1);
    picture.fill(Qt::transparent);
  }
  return picture;
}

}  // namespace

HtmlViewer::HtmlViewer(QWidget* parent, DataRoots dataRoots) : QTextBrowser(parent), dataRoots_(std::move(dataRoots)) {
  // Every link comes to Activate; QTextBrowser opens nothing on its own.
  setOpenLinks(false);
  setOpenExternalLinks(false);
  connect(this, &QTextBrowser::anchorClicked, this,
          [this](const QUrl& url) { Activate(ActivatedLink(url).toStdString()); });
}

// A limit of 0 becomes 1, so the current page is always kept.
void HtmlViewer::SetHistoryLimit(size_t pages) { historyLimit_ = std::max<size_t>(pages, 1); }

bool HtmlViewer::LoadFile(const fs::path& file) {
  const std::optional<QByteArray> bytes = TryReadPage(file);
  if (!bytes) return false;
  // The page's folder becomes the base for its pictures and links, and the page starts scrolled to
  // the top.
  Push({.file = file, .base = file.parent_path(), .form = FormOf(bytes->toStdString()), .scroll = {}});
  return true;
}

void HtmlViewer::LoadLines(std::span<const std::string> lines, const fs::path& baseFolder) {
  std::string html;
  for (const std::string& line : lines) html += line + '\n';
  LoadText(html, baseFolder);
}

void HtmlViewer::LoadText(std::string_view html, const fs::path& baseFolder) {
  // Clearing first means Push saves no scroll position and starts the history at index 0.
  history_.clear();
  Push({.file = {}, .base = baseFolder, .form = FormOf(html), .scroll = {}});
}

fs::path HtmlViewer::CurrentFile() const { return history_.empty() ? fs::path() : history_[current_].file; }

bool HtmlViewer::Back() {
  if (current_ == 0) return false;
  // The page being left keeps its scroll position in case it is shown again.
  history_[current_].scroll = ScrollPosition();
  Show(current_ - 1);
  return true;
}

std::span<const HtmlControl> HtmlViewer::Controls() const {
  return history_.empty() ? std::span<const HtmlControl>() : history_[current_].form.Controls();
}

void HtmlViewer::SetChecked(size_t index, bool checked) {
  // at() throws when no page has been loaded yet.
  HtmlForm& form = history_.at(current_).form;
  // An unchanged state skips the redraw. An out-of-range index goes on to HtmlForm::SetChecked,
  // whose at() throws.
  if (index < form.Controls().size() && form.Controls()[index].checked == checked) return;
  form.SetChecked(index, checked);
  Redraw();
}

void HtmlViewer::CopyAll() {
  selectAll();
  copy();
}

bool HtmlViewer::Print() {
  const std::unique_ptr<QPrinter> printer = OpenPrintTarget(this);
  if (!printer) return false;
  document()->print(printer.get());
  // A failure found after printing is raised as an exception; a cancelled print has already
  // returned false.
  if (printer->printerState() == QPrinter::Error) ThrowPrintError(*printer);
  return true;
}

QVariant HtmlViewer::loadResource(int type, const QUrl& name) {
  // Never empty-handed: QTextDocument would read the name itself, from anywhere.
  const QByteArray bytes = ResourceBytes(name);
  // Images always get a pixmap, and unreadable ones become a 1 by 1 transparent one. Any other
  // resource gets its bytes, which may be empty.
  if (type == QTextDocument::ImageResource) return PictureOf(bytes);
  return bytes;
}

void HtmlViewer::keyPressEvent(QKeyEvent* event) {
  // Only Backspace with no modifier goes back; with a modifier it reaches QTextBrowser.
  if (event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier) {
    Back();
    event->accept();
    return;
  }
  QTextBrowser::keyPressEvent(event);
}

void HtmlViewer::mousePressEvent(QMouseEvent* event) {
  // The link under the press is remembered so that ActivatedLink can report it as written. It is
  // empty when the press is not on a link.
  pressedLink_ = anchorAt(event->position().toPoint());
  QTextBrowser::mousePressEvent(event);
}

void HtmlViewer::mouseReleaseEvent(QMouseEvent* event) {
  QTextBrowser::mouseReleaseEvent(event);
  // Cleared after the base handler, which may already have emitted anchorClicked and used it.
  pressedLink_.clear();
}

QByteArray HtmlViewer::ResourceBytes(const QUrl& name) const {
  const std::optional<std::string> target = ResourceTarget(name);
  // Before any page there is no base folder, so nothing is read.
  if (!target || history_.empty()) return {};
  const std::optional<fs::path> file = ResolveViewerFile(*target, history_[current_].base, dataRoots_);
  return file ? TryReadPage(*file).value_or(QByteArray()) : QByteArray();
}

void HtmlViewer::Push(Page page) {
  if (!history_.empty()) {
    history_[current_].scroll = ScrollPosition();
    // Pages ahead of the current one are dropped; with 5 pages at index 2, pages 3 and 4 go.
    history_.erase(history_.begin() + static_cast<std::ptrdiff_t>(current_) + 1, history_.end());
  }
  history_.push_back(std::move(page));
  if (history_.size() > historyLimit_)
    history_.erase(history_.begin(), history_.end() - static_cast<std::ptrdiff_t>(historyLimit_));
  Show(history_.size() - 1);
}

void HtmlViewer::Show(size_t index) {
  current_ = index;
  const Page& page = history_[current_];
  // setHtml calls loadResource for the page's pictures, and loadResource reads history_[current_],
  // so current_ must already be set.
  setHtml(QString::fromStdString(page.form.Html()));
  // The scroll bars reach their range only once the page is laid out.
  document()->documentLayout()->documentSize();
  horizontalScrollBar()->setValue(page.scroll.x());
  verticalScrollBar()->setValue(page.scroll.y());
}

void HtmlViewer::Redraw() {
  // Saving the scroll first lets Show put the page back where it was.
  history_[current_].scroll = ScrollPosition();
  Show(current_);
}

QPoint HtmlViewer::ScrollPosition() const { return {horizontalScrollBar()->value(), verticalScrollBar()->value()}; }

void HtmlViewer::Activate(const std::string& link) {
  if (history_.empty()) return;
  // Control links are checked before OnLinkClicked, so a click on a glyph never reaches that
  // callback.
  if (const std::optional<size_t> control = history_[current_].form.ControlOfLink(link)) {
    history_[current_].form.Click(*control);
    Redraw();
    if (OnControlClicked) OnControlClicked(*control);
    return;
  }
  bool handled = false;
  if (OnLinkClicked) OnLinkClicked(link, handled);
  if (handled) return;
  switch (ClassifyLink(link)) {
    case LinkTarget::Desktop:
      // The opener receives the link with surrounding blanks trimmed.
      if (OpenAddress) OpenAddress(TrimView(link));
      break;
    case LinkTarget::Clip:
      if (OnClip) OnClip(link);
      break;
    case LinkTarget::Viewer:
      Follow(link);
      break;
  }
}

void HtmlViewer::Follow(std::string_view link) {
  // The link splits at its first '#' into a file part and an anchor. "tips.htm#start" loads
  // tips.htm and then scrolls to start, while "#start" only scrolls.
  const size_t hash = link.find('#');
  const std::string_view target = TrimView(link.substr(0, hash));
  if (!target.empty()) {
    const std::optional<fs::path> file = ResolveViewerFile(PercentDecoded(target), history_[current_].base, dataRoots_);
    // A file that cannot be resolved or read leaves the current page shown and skips the anchor.
    if (!file || !LoadFile(*file)) return;
  }
  if (hash != std::string_view::npos) scrollToAnchor(QString::fromStdString(std::string(link.substr(hash + 1))));
}

QString HtmlViewer::ActivatedLink(const QUrl& url) {
  // A mouse click uses the link recorded at press and clears it, so a later keyboard activation
  // does not reuse it.
  if (!pressedLink_.isEmpty()) return std::exchange(pressedLink_, {});
  // From the keyboard: the link selected.
  QTextCursor cursor = textCursor();
  // The character just after the selection start carries the selected link's anchor; when it has
  // none, the URL's own text is used.
  cursor.setPosition(cursor.selectionStart());
  cursor.movePosition(QTextCursor::NextCharacter);
  const QString link = cursor.charFormat().anchorHref();
  return link.isEmpty() ? url.toString() : link;
}

}  // namespace lumena
