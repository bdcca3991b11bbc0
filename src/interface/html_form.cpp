/*
 * Splits a page's text around its `<input` tags and reads each tag into an HtmlControl from its
 * type, name, value and checked attributes. It keeps the text between the tags, so that Html can
 * rebuild the page with a glyph link in place of each radio button and check box. SetChecked and
 * Click change control state, and they keep radios of one name, compared without case, exclusive.
 * ControlLink and ControlOfLink turn a control index into the link its glyph carries and back
 * again.
 */
#include "interface/html_form.h"

#include <cctype>
#include <charconv>

#include "platform/text.h"

namespace lumena {

namespace {

// Links made by ControlLink start with this, and ControlOfLink accepts only links that do.
constexpr std::string_view kControlScheme = "lumena-control:";
// A page of more controls than anyone answers keeps the rest as plain tags.
constexpr size_t kMaxControls = 10000;

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Where an `<input` tag begins at or after `from`, or npos.
size_t FindInputTag(std::string_view page, size_t from) {
  // Each '<' is tried in turn. A match needs "input" in any case followed by the page's end, a
  // blank, '>' or '/', so `<inputs` is passed over while `<INPUT/>` counts.
  for (size_t at = page.find('<', from); at != std::string_view::npos; at = page.find('<', at + 1)) {
    const std::string_view rest = page.substr(at + 1);
    if (IstartsWith(rest, "input") && (rest.size() == 5 || IsBlank(rest[5]) || rest[5] == '>' || rest[5] == '/'))
      return at;
  }
  return std::string_view::npos;
}

// The end of a tag just past its ">", quoted values skipped; npos when the
// page ends first.
size_t TagEnd(std::string_view page, size_t begin) {
  // The quote character now open, or 0 outside quotes, so that a '>' inside "a>b" does not end the
  // tag.
  char quote = 0;
  for (size_t i = begin; i < page.size(); ++i) {
    const char c = page[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return i + 1;
    }
  }
  return std::string_view::npos;
}

struct Attribute {
  std::string name;  // lower case
  std::string value;
};

// The next attribute of a tag's inside, which `rest` loses; none at its end.
std::optional<Attribute> NextAttribute(std::string_view& rest) {
  // Consumes the longest prefix of `rest` that matches `pred` and returns what it consumed.
  auto skip = [&](auto pred) {
    size_t n = 0;
    while (n < rest.size() && pred(rest[n])) ++n;
    const std::string_view skipped = rest.substr(0, n);
    rest.remove_prefix(n);
    return skipped;
  };
  // Blanks and slashes are dropped first, so the '/' of a self-closing `<input .../>` never
  // becomes a name.
  skip([](char c) { return IsBlank(c) || c == '/'; });
  const std::string_view name = skip([](char c) { return !IsBlank(c) && c != '=' && c != '/' && c != '>'; });
  // An empty name means the inside is used up or stands at a '=' or '>', and the caller's loop
  // stops there.
  if (name.empty()) return std::nullopt;
  Attribute attribute{ToLower(name), {}};
  skip(IsBlank);
  // Without '=', the attribute has an empty value, as with a bare `checked`.
  if (rest.empty() || rest.front() != '=') return attribute;
  rest.remove_prefix(1);
  skip(IsBlank);
  if (!rest.empty() && (rest.front() == '"' || rest.front() == '\'')) {
    const char quote = rest.front();
    rest.remove_prefix(1);
    // A quoted value runs to its matching quote. When that quote never closes, the value takes the
    // rest of the inside.
    attribute.value = skip([quote](char c) { return c != quote; });
    if (!rest.empty()) rest.remove_prefix(1);
  } else {
    // An unquoted value ends at a blank or '>'.
    attribute.value = skip([](char c) { return !IsBlank(c) && c != '>'; });
  }
  return attribute;
}

HtmlControl ReadControl(std::string_view tag) {
  // TagEnd's result includes the final '>', so `<input type=radio>` (18 characters) leaves `
  // type=radio` here.
  std::string_view rest = tag.substr(6, tag.size() - 7);  // inside "<input" and ">"
  HtmlControl control;
  // Later attributes of one name overwrite earlier ones. A type other than radio or checkbox
  // changes nothing, so the kind stays Other unless one of those two appears.
  while (const auto attribute = NextAttribute(rest)) {
    if (attribute->name == "type") {
      if (Iequals(attribute->value, "radio")) control.kind = HtmlControl::Kind::Radio;
      if (Iequals(attribute->value, "checkbox")) control.kind = HtmlControl::Kind::CheckBox;
    } else if (attribute->name == "name") {
      control.name = attribute->value;
    } else if (attribute->name == "value") {
      control.value = attribute->value;
    } else if (attribute->name == "checked") {
      // `checked` counts whatever its value is, even `checked=false`.
      control.checked = true;
    }
  }
  return control;
}

std::string_view Glyph(const HtmlControl& control) {
  if (control.kind == HtmlControl::Kind::Radio) return control.checked ? "&#9673;" : "&#9675;";
  return control.checked ? "&#9745;" : "&#9744;";
}

}  // namespace

HtmlForm::HtmlForm(std::string_view page) {
  // The end of the last tag consumed; both the next text piece and the next search start here.
  size_t done = 0;
  // Once kMaxControls controls are read, the loop stops and the remaining tags stay inside the
  // final text piece as they are.
  for (size_t at = FindInputTag(page, 0); at != std::string_view::npos && controls_.size() < kMaxControls;
       at = FindInputTag(page, done)) {
    const size_t end = TagEnd(page, at);
    // An unterminated tag ends the scan, and it goes into the last text piece with everything
    // after it.
    if (end == std::string_view::npos) break;
    text_.emplace_back(page.substr(done, at - done));
    controls_.push_back(ReadControl(page.substr(at, end - at)));
    done = end;
    // Unchecked here, the earlier radios of the group lose a later check.
    if (controls_.back().checked) SetChecked(controls_.size() - 1, true);
  }
  // This last piece keeps text_ exactly one longer than controls_, which Html relies on.
  text_.emplace_back(page.substr(done));
}

void HtmlForm::SetChecked(size_t index, bool checked) {
  HtmlControl& control = controls_.at(index);
  control.checked = checked;
  // Unchecking, or changing anything other than a radio, touches only this control.
  if (control.kind != HtmlControl::Kind::Radio || !checked) return;
  for (size_t i = 0; i < controls_.size(); ++i) {
    HtmlControl& other = controls_[i];
    // Radios with an empty name all match one another, so together they form one group.
    if (i != index && other.kind == HtmlControl::Kind::Radio && Iequals(other.name, control.name))
      other.checked = false;
  }
}

void HtmlForm::Click(size_t index) {
  const HtmlControl& control = controls_.at(index);
  // A click always leaves a radio checked, even one already checked; any other control toggles.
  SetChecked(index, control.kind == HtmlControl::Kind::Radio || !control.checked);
}

std::string HtmlForm::Html() const {
  // text_ is never empty, because every construction appends its final piece.
  std::string html = text_.front();
  for (size_t i = 0; i < controls_.size(); ++i) {
    // Other controls get no glyph, so only the text around them stays.
    if (controls_[i].kind != HtmlControl::Kind::Other)
      html += "<a href=\"" + ControlLink(i) + "\" style=\"text-decoration:none\">" + std::string(Glyph(controls_[i])) +
              "</a>";
    html += text_[i + 1];
  }
  return html;
}

// For index 3 this gives "lumena-control:3".
std::string HtmlForm::ControlLink(size_t index) { return std::string(kControlScheme) + std::to_string(index); }

std::optional<size_t> HtmlForm::ControlOfLink(std::string_view link) const {
  if (!link.starts_with(kControlScheme)) return std::nullopt;
  const std::string_view digits = link.substr(kControlScheme.size());
  size_t index = 0;
  // The whole remainder must parse as one unsigned number, so "lumena-control:",
  // "lumena-control:3x" and "lumena-control:-1" give nothing, as does an index past the controls.
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  if (error != std::errc() || end != digits.data() + digits.size() || index >= controls_.size()) return std::nullopt;
  // Other controls have no glyph on the page, so links naming them are refused.
  if (controls_[index].kind == HtmlControl::Kind::Other) return std::nullopt;
  return index;
}

}  // namespace lumena
