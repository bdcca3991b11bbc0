#include "output/postcard_mapping.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "output/postcard_blend.h"

namespace lumena {
namespace {

// A parallelogram's corners may miss each other by rounding noise after
// many turns.
constexpr double kParallelogramSlack = 1e-7;

// Card to image: u = (a X + b Y + c) / (g X + h Y + i), v likewise with d,
// e, f. An affine mapping has g = h = 0 and i = 1 exactly, so both paths
// compute the same values for a parallelogram.
struct Inverse {
  double a, b, c, d, e, f, g, h, i;
};

// The mapping of the unit square onto the corners (Heckbert), inverted by
// its adjugate and scaled to the image's size. Nothing for a degenerate
// quadrilateral.
std::optional<Inverse> InverseMapping(const QuadCorners& p, int width, int height, bool affine) {
  const double sx = p[0].x - p[1].x + p[2].x - p[3].x;
  const double sy = p[0].y - p[1].y + p[2].y - p[3].y;
  double g = 0;
  double h = 0;
  if (!affine) {
    const double dx1 = p[1].x - p[2].x, dx2 = p[3].x - p[2].x;
    const double dy1 = p[1].y - p[2].y, dy2 = p[3].y - p[2].y;
    const double den = dx1 * dy2 - dx2 * dy1;
    if (den == 0) return std::nullopt;
    g = (sx * dy2 - dx2 * sy) / den;
    h = (dx1 * sy - sx * dy1) / den;
  }
  const double a = p[1].x - p[0].x + g * p[1].x, b = p[3].x - p[0].x + h * p[3].x, c = p[0].x;
  const double d = p[1].y - p[0].y + g * p[1].y, e = p[3].y - p[0].y + h * p[3].y, f = p[0].y;
  const double det = a * e - b * d;
  if (det == 0 || !std::isfinite(det)) return std::nullopt;
  const double u = width / det;
  const double v = height / det;
  return Inverse{(e - f * h) * u,       (c * h - b) * u,       (b * f - c * e) * u,
                 (f * g - d) * v,       (a - c * g) * v,       (c * d - a * f) * v,
                 (d * h - e * g) / det, (b * g - a * h) / det, 1};
}

struct Span {
  int first = 0;
  int end = 0;  // exclusive
};

Span ColumnsOf(const QuadCorners& p, int cardWidth) {
  double lo = p[0].x, hi = p[0].x;
  for (const PointF& q : p) lo = std::min(lo, q.x), hi = std::max(hi, q.x);
  return {static_cast<int>(std::clamp(std::floor(lo), 0.0, double(cardWidth))),
          static_cast<int>(std::clamp(std::ceil(hi), 0.0, double(cardWidth)))};
}

Span RowsOf(const QuadCorners& p, int cardHeight) {
  double lo = p[0].y, hi = p[0].y;
  for (const PointF& q : p) lo = std::min(lo, q.y), hi = std::max(hi, q.y);
  return {static_cast<int>(std::clamp(std::floor(lo), 0.0, double(cardHeight))),
          static_cast<int>(std::clamp(std::ceil(hi), 0.0, double(cardHeight)))};
}

// Row constants of one card row.
struct RowTerms {
  double u, v, w;
};

RowTerms TermsOf(const Inverse& m, int y) {
  const double cy = y + 0.5;
  return {m.b * cy + m.c, m.e * cy + m.f, m.h * cy + m.i};
}

// One card pixel: the source its centre maps to, when inside the image.
inline void MapPixel(Pixel& target, const Picture& image, double u, double v) {
  if (u >= 0 && u < image.Width() && v >= 0 && v < image.Height())
    target = OverOpaque(target, image.At(static_cast<int>(u), static_cast<int>(v)));
}

// The columns whose centres X keep a X + r within [0, size), widened by a
// pixel on each side (the per-pixel test decides).
Span InsideColumns(double a, double r, int size, Span columns) {
  if (a == 0) return (r >= 0 && r < size) ? columns : Span{};
  double lo = -r / a, hi = (size - r) / a;
  if (a < 0) std::swap(lo, hi);
  const double first = std::max<double>(columns.first, std::floor(lo - 0.5) - 1);
  const double end = std::min<double>(columns.end, std::ceil(hi - 0.5) + 2);
  if (!(first < end)) return {};
  return {static_cast<int>(first), static_cast<int>(end)};
}

QuadCorners CompletedParallelogram(const QuadCorners& p) {
  return {p[0], p[1], PointF{p[1].x + p[3].x - p[0].x, p[1].y + p[3].y - p[0].y}, p[3]};
}

}  // namespace

void MapPictureProjective(Picture& card, const Picture& image, const QuadCorners& corners) {
  if (image.Empty()) return;
  const std::optional<Inverse> m = InverseMapping(corners, image.Width(), image.Height(), false);
  if (!m) return;
  const Span columns = ColumnsOf(corners, card.Width());
  const Span rows = RowsOf(corners, card.Height());
  for (int y = rows.first; y < rows.end; ++y) {
    const RowTerms t = TermsOf(*m, y);
    std::span<Pixel> row = card.Row(y);
    for (int x = columns.first; x < columns.end; ++x) {
      const double cx = x + 0.5;
      const double w = m->g * cx + t.w;
      MapPixel(row[x], image, (m->a * cx + t.u) / w, (m->d * cx + t.v) / w);
    }
  }
}

void MapPictureAffine(Picture& card, const Picture& image, const QuadCorners& corners) {
  if (image.Empty()) return;
  const QuadCorners p = CompletedParallelogram(corners);
  const std::optional<Inverse> m = InverseMapping(p, image.Width(), image.Height(), true);
  if (!m) return;
  const Span columns = ColumnsOf(p, card.Width());
  const Span rows = RowsOf(p, card.Height());
  for (int y = rows.first; y < rows.end; ++y) {
    const RowTerms t = TermsOf(*m, y);
    const Span byU = InsideColumns(m->a, t.u, image.Width(), columns);
    const Span span = InsideColumns(m->d, t.v, image.Height(), byU);
    std::span<Pixel> row = card.Row(y);
    for (int x = span.first; x < span.end; ++x) {
      const double cx = x + 0.5;
      MapPixel(row[x], image, m->a * cx + t.u, m->d * cx + t.v);
    }
  }
}

void MapPicture(Picture& card, const Picture& image, const QuadCorners& corners) {
  const double sx = corners[0].x - corners[1].x + corners[2].x - corners[3].x;
  const double sy = corners[0].y - corners[1].y + corners[2].y - corners[3].y;
  if (std::abs(sx) <= kParallelogramSlack && std::abs(sy) <= kParallelogramSlack)
    MapPictureAffine(card, image, corners);
  else
    MapPictureProjective(card, image, corners);
}

}  // namespace lumena
