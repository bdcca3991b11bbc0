#pragma once
// The radio buttons and check boxes of a page. The page viewer draws no form
// controls, so each one is shown as a box glyph that is a link of its own;
// a click on it comes back here, which keeps radio groups exclusive.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumena {

struct HtmlControl {
  enum class Kind { Radio, CheckBox, Other };
  Kind kind = Kind::Other;
  std::string name;
  std::string value;
  bool checked = false;
};

class HtmlForm {
 public:
  HtmlForm() : HtmlForm(std::string_view{}) {}
  // Reads the `<input>` controls of a page; among radios of one name the
  // last one checked stays checked.
  explicit HtmlForm(std::string_view page);

  std::span<const HtmlControl> Controls() const { return controls_; }
  // Checking a radio button unchecks the others of its group.
  void SetChecked(size_t index, bool checked);
  // What a click does: a check box toggles, a radio button is checked.
  void Click(size_t index);

  // The page with every radio button and check box as a glyph linking to
  // ControlLink; other controls are left out.
  std::string Html() const;
  static std::string ControlLink(size_t index);
  // The control a link stands for, when it is one of ours.
  std::optional<size_t> ControlOfLink(std::string_view link) const;

 private:
  // The page split around its `<input>` tags: text_[i] stands before
  // control i, the last piece after them all.
  std::vector<std::string> text_;
  std::vector<HtmlControl> controls_;
};

}  // namespace lumena
