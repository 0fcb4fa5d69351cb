#pragma once
// Places rectangles on atlas pages, bottom-left on a skyline, opening a new
// page when one is full. The same rectangles in the same order always get the
// same places.

#include <vector>

namespace Tolvo::Tools {

struct PackedPlace {
    int page = 0;
    int x = 0;  // top-left corner on the page, pixels
    int y = 0;
};

class AtlasPacker {
public:
    /// Pages of pageSize x pageSize pixels; gap pixels are kept free between
    /// rectangles and along the page's edges.
    AtlasPacker(int pageSize, int gap) : AtlasPacker(pageSize, pageSize, gap) {}
    /// Pages of at most pageWidth x pageHeight pixels.
    AtlasPacker(int pageWidth, int pageHeight, int gap);

    /// Whether a rectangle of this size fits on an empty page.
    bool Fits(int width, int height) const;

    /// Places a rectangle that Fits().
    PackedPlace Place(int width, int height);

    int PageCount() const { return static_cast<int>(pages.size()); }
    /// The part of a page in use, rounded up to a multiple of four pixels.
    int UsedWidth(int page) const;
    int UsedHeight(int page) const;

private:
    struct Segment {
        int x = 0;
        int y = 0;
        int width = 0;
    };
    struct Page {
        std::vector<Segment> skyline;
        int usedWidth = 0;
        int usedHeight = 0;
    };

    bool TryPlace(Page& page, int width, int height, PackedPlace& place) const;
    void Raise(Page& page, int x, int y, int width) const;
    Page NewPage() const;

    int pageWidth;
    int pageHeight;
    int gap;
    std::vector<Page> pages;
};

}  // namespace Tolvo::Tools
