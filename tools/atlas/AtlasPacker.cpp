/*
 * Packs each page by its skyline, a left-to-right list of segments that give the first free row
 * over each stretch of columns. Place tries the open pages in order, TryPlace picks the spot whose
 * bottom edge ends nearest the top, and Raise moves the skyline down past it. Space left above a
 * segment is not used again, so the order of the calls shapes the result.
 */
#include "tools/atlas/AtlasPacker.h"

#include <algorithm>
#include <climits>

namespace Tolvo::Tools {
namespace {

constexpr int kPageRounding = 4;  // pixels

int RoundUp(int value) {
    // Integer division drops the remainder: 61 becomes 64 / 4 * 4 = 64, and 64 becomes 67 / 4 * 4
    // = 64 again.
    return (value + kPageRounding - 1) / kPageRounding * kPageRounding;
}

}  // namespace

AtlasPacker::AtlasPacker(int pageWidth, int pageHeight, int gap)
    : pageWidth(pageWidth), pageHeight(pageHeight), gap(gap) {}

bool AtlasPacker::Fits(int width, int height) const {
    return width > 0 && height > 0 && width + 2 * gap <= pageWidth && height + 2 * gap <= pageHeight;
}

AtlasPacker::Page AtlasPacker::NewPage() const {
    Page page;
    // The skyline starts one gap in from the left and top; the slot sizes in TryPlace keep the
    // gaps on the right and bottom.
    page.skyline.push_back({gap, gap, pageWidth - 2 * gap});
    return page;
}

bool AtlasPacker::TryPlace(Page& page, int width, int height, PackedPlace& place) const {
    // Each rectangle takes its own size plus the gap to its right and below.
    int slotWidth = width + gap;
    int slotHeight = height + gap;
    int bestBottom = INT_MAX;
    int bestX = INT_MAX;
    int bestY = 0;
    for (std::size_t i = 0; i < page.skyline.size(); ++i) {
        int x = page.skyline[i].x;
        if (x + slotWidth > pageWidth) {
            break;
        }
        int y = 0;
        // A slot must clear each segment it spans: over segments at y 22 and 2 it starts at 22.
        for (std::size_t j = i; j < page.skyline.size() && page.skyline[j].x < x + slotWidth; ++j) {
            y = std::max(y, page.skyline[j].y);
        }
        if (y + slotHeight > pageHeight) {
            continue;
        }
        if (y + slotHeight < bestBottom || (y + slotHeight == bestBottom && x < bestX)) {
            bestBottom = y + slotHeight;
            bestX = x;
            bestY = y;
        }
    }
    if (bestBottom == INT_MAX) {
        return false;
    }
    Raise(page, bestX, bestBottom, slotWidth);
    page.usedWidth = std::max(page.usedWidth, RoundUp(bestX + slotWidth));
    page.usedHeight = std::max(page.usedHeight, RoundUp(bestBottom));
    place.x = bestX;
    place.y = bestY;
    return true;
}

void AtlasPacker::Raise(Page& page, int x, int y, int width) const {
    std::vector<Segment> skyline;
    int end = x + width;
    bool inserted = false;
    for (const Segment& segment : page.skyline) {
        int segmentEnd = segment.x + segment.width;
        if (segmentEnd <= x || segment.x >= end) {
            if (!inserted && segment.x >= end) {
                skyline.push_back({x, y, width});
                inserted = true;
            }
            skyline.push_back(segment);
            continue;
        }
        // With one segment {2, 2, 60}, a slot at x 2 of width 12 raised to 22 gives {2, 22, 12}
        // and {14, 2, 48}.
        if (segment.x < x) {
            skyline.push_back({segment.x, segment.y, x - segment.x});
        }
        if (!inserted) {
            skyline.push_back({x, y, width});
            inserted = true;
        }
        if (segmentEnd > end) {
            skyline.push_back({end, segment.y, segmentEnd - end});
        }
    }
    if (!inserted) {
        skyline.push_back({x, y, width});
    }
    // Neighbours at one height become one segment.
    page.skyline.clear();
    for (const Segment& segment : skyline) {
        if (!page.skyline.empty() && page.skyline.back().y == segment.y) {
            page.skyline.back().width += segment.width;
        } else {
            page.skyline.push_back(segment);
        }
    }
}

PackedPlace AtlasPacker::Place(int width, int height) {
    PackedPlace place;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (TryPlace(pages[i], width, height, place)) {
            place.page = static_cast<int>(i);
            return place;
        }
    }
    pages.push_back(NewPage());
    // The result goes unchecked, as a rectangle that passed Fits() has room on an empty page.
    TryPlace(pages.back(), width, height, place);
    place.page = static_cast<int>(pages.size()) - 1;
    return place;
}

int AtlasPacker::UsedWidth(int page) const {
    // Rounding can pass the edge of a page whose side is not a multiple of four: 62 rounds to 64
    // and is cut back to 62.
    return std::min(pageWidth, pages[page].usedWidth);
}

int AtlasPacker::UsedHeight(int page) const {
    return std::min(pageHeight, pages[page].usedHeight);
}

}  // namespace Tolvo::Tools
