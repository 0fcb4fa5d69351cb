#pragma once
// Owning handles for the GLib, Pango and Cairo objects of the text module,
// each released by its own library's call.

#include <cairo.h>
#include <glib-object.h>
#include <pango/pango.h>

#include <memory>

namespace Tolvo::Engine {

/// Releases whichever of the module's library objects it is given.
struct PangoRelease {
    void operator()(PangoContext* context) const { g_object_unref(context); }
    void operator()(PangoFontMap* fontMap) const { g_object_unref(fontMap); }
    void operator()(PangoLayout* layout) const { g_object_unref(layout); }
    void operator()(PangoFontDescription* description) const { pango_font_description_free(description); }
    void operator()(PangoAttrList* attributes) const { pango_attr_list_unref(attributes); }
    void operator()(PangoLayoutIter* iterator) const { pango_layout_iter_free(iterator); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    void operator()(cairo_t* cairo) const { cairo_destroy(cairo); }
    void operator()(cairo_font_options_t* options) const { cairo_font_options_destroy(options); }
};

template <class T>
using PangoHandle = std::unique_ptr<T, PangoRelease>;

}  // namespace Tolvo::Engine
