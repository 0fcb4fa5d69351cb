/*
 * Turns the SVG text into a sprite list in one pass. The SheetReader constructor loads the file
 * and feeds it to GLib's markup parser, which calls SheetParser::Start and End for the elements;
 * Start hands the root to Root and its direct children to Child, which write into the reader's
 * private fields. A bad value adds an error and the parse goes on, so one run can report several
 * problems, and callers need to look at Errors() as well as Sprites().
 */
#include "tools/atlas/SheetReader.h"

#include <fmt/format.h>
#include <glib.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>

namespace Tolvo::Tools {
namespace {

/// Reads a list of numbers separated by white space or commas; nullopt when
/// anything else stands in it.
std::optional<std::vector<double>> ParseNumbers(std::string_view text) {
    std::vector<double> numbers;
    // strtod reads up to a terminating zero, which a string_view need not have.
    std::string buffer(text);
    const char* at = buffer.c_str();
    while (true) {
        while (*at == ' ' || *at == ',' || *at == '\t' || *at == '\n' || *at == '\r') {
            ++at;
        }
        if (*at == '\0') {
            return numbers;
        }
        char* end = nullptr;
        double value = std::strtod(at, &end);
        // strtod also takes "inf" and "nan" and gives infinity on overflow, hence the isfinite
        // test. In "10px" the 10 is read and the next round fails at the p. Text with no numbers
        // gives an empty list, not nullopt, so callers check the count.
        if (end == at || !std::isfinite(value)) {
            return std::nullopt;
        }
        numbers.push_back(value);
        at = end;
    }
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

/// A sprite's transform must be a single translate (or absent): its pivot is
/// the translation, and a scale or turn would be baked in silently.
std::optional<std::array<double, 2>> ParseTranslate(std::string_view transform) {
    transform = Trim(transform);
    if (transform.empty()) {
        return std::array<double, 2>{0, 0};
    }
    constexpr std::string_view keyword = "translate";
    if (!transform.starts_with(keyword)) {
        return std::nullopt;
    }
    transform = Trim(transform.substr(keyword.size()));
    if (transform.size() < 2 || transform.front() != '(' || transform.back() != ')') {
        return std::nullopt;
    }
    // A second function fails here: "translate(1 2) scale(2)" ends in a bracket too, but leaves "1
    // 2) scale(2", and the stray bracket is no number. "translate(5)" gives {5, 0}.
    auto numbers = ParseNumbers(transform.substr(1, transform.size() - 2));
    if (!numbers || numbers->empty() || numbers->size() > 2) {
        return std::nullopt;
    }
    return std::array<double, 2>{(*numbers)[0], numbers->size() == 2 ? (*numbers)[1] : 0.0};
}

/// A length of the root that agrees with the viewBox: absent, "100%", or the
/// viewBox's own size in plain units or px.
bool LengthMatches(const char* length, double viewBoxSize) {
    if (length == nullptr) {
        return true;
    }
    std::string_view text = Trim(length);
    if (text == "100%") {
        return true;
    }
    // For a viewBox width of 1536, "1536" and "1536px" match, while "50%" and "1536mm" fail
    // because ParseNumbers rejects the unit.
    if (text.ends_with("px")) {
        text.remove_suffix(2);
    }
    auto numbers = ParseNumbers(text);
    return numbers && numbers->size() == 1 && std::abs((*numbers)[0] - viewBoxSize) < 1e-6;
}

// GMarkup passes names and values as parallel arrays ended by a null name. The text returned
// belongs to the parser and lasts only for the callback, so what is kept has to be copied.
const char* Attribute(const char** names, const char** values, std::string_view wanted) {
    for (int i = 0; names[i] != nullptr; ++i) {
        if (wanted == names[i]) {
            return values[i];
        }
    }
    return nullptr;
}

/// The local name of an element, without a namespace prefix.
std::string_view LocalName(const char* name) {
    std::string_view text(name);
    auto colon = text.find(':');
    return colon == std::string_view::npos ? text : text.substr(colon + 1);
}

}  // namespace

/// Walks the sheet's elements and keeps the root and its direct children.
struct SheetParser {
    SheetReader& reader;
    // Open elements around the current one: 0 at the root, 1 at its direct children.
    int depth = 0;

    int Line(GMarkupParseContext* context) const {
        int line = 0;
        int character = 0;
        g_markup_parse_context_get_position(context, &line, &character);
        return line;
    }

    void Error(int line, std::string text) { reader.errors.push_back({line, std::move(text)}); }

    void Root(GMarkupParseContext* context, const char* name, const char** names, const char** values) {
        int line = Line(context);
        if (LocalName(name) != "svg") {
            Error(line, fmt::format("the root element is <{}>, not <svg>", name));
            return;
        }
        const char* viewBox = Attribute(names, values, "viewBox");
        auto numbers = viewBox ? ParseNumbers(viewBox) : std::nullopt;
        if (!numbers || numbers->size() != 4 || (*numbers)[2] <= 0 || (*numbers)[3] <= 0) {
            Error(line, "the root <svg> needs a viewBox=\"x y width height\" with a positive size");
            return;
        }
        reader.box = {(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]};
        // Child takes this group as its default, which works because the root's start tag comes
        // before any child's.
        if (const char* page = Attribute(names, values, "data-page")) {
            reader.pageGroup = Trim(page);
        }
        if (!LengthMatches(Attribute(names, values, "width"), reader.box.width) ||
            !LengthMatches(Attribute(names, values, "height"), reader.box.height)) {
            Error(line,
                  "the root <svg> sets a width or height other than its viewBox's; leave them out, so that "
                  "one user unit is one canvas unit");
        }
    }

    void Child(GMarkupParseContext* context, const char* name, const char** names, const char** values) {
        const char* id = Attribute(names, values, "id");
        if (LocalName(name) != "g" || id == nullptr || id[0] == '_' || id[0] == '\0') {
            return;
        }
        SheetSprite sprite{id, Line(context)};
        const char* transform = Attribute(names, values, "transform");
        auto origin = ParseTranslate(transform ? transform : "");
        // An absent transform parses as {0, 0}, so transform is not null in this branch and can be
        // formatted.
        if (!origin) {
            Error(sprite.line, fmt::format("sprite '{}': its transform \"{}\" is not a plain translate(X Y)",
                                           sprite.id, transform));
            return;
        }
        sprite.originX = (*origin)[0];
        sprite.originY = (*origin)[1];
        const char* page = Attribute(names, values, "data-page");
        // An empty data-page on the sprite still counts as given, and so puts it on the shared
        // pages even when the sheet names a group.
        sprite.pageGroup = page ? std::string(Trim(page)) : reader.pageGroup;
        if (const char* slice = Attribute(names, values, "data-slice")) {
            auto insets = ParseNumbers(slice);
            if (!insets || insets->size() != 4 || (*insets)[0] < 0 || (*insets)[1] < 0 || (*insets)[2] < 0 ||
                (*insets)[3] < 0) {
                Error(sprite.line, fmt::format("sprite '{}': data-slice \"{}\" is not four insets "
                                               "\"left top right bottom\" of zero or more",
                                               sprite.id, slice));
                return;
            }
            sprite.slice = std::array<double, 4>{(*insets)[0], (*insets)[1], (*insets)[2], (*insets)[3]};
        }
        reader.sprites.push_back(std::move(sprite));
    }

    static void Start(GMarkupParseContext* context, const char* name, const char** names, const char** values,
                      gpointer self, GError**) {
        auto& parser = *static_cast<SheetParser*>(self);
        if (parser.depth == 0) {
            parser.Root(context, name, names, values);
        } else if (parser.depth == 1) {
            parser.Child(context, name, names, values);
        }
        // Raised after the dispatch and lowered in End: the root svg sees 0, a g in it sees 1, a
        // path in that g sees 2 and is ignored, and the next g beside it sees 1 again.
        ++parser.depth;
    }

    static void End(GMarkupParseContext*, const char*, gpointer self, GError**) {
        --static_cast<SheetParser*>(self)->depth;
    }
};

SheetReader::SheetReader(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        errors.push_back({0, "cannot be read"});
        return;
    }
    std::ostringstream contents;
    contents << stream.rdbuf();
    text = contents.str();

    // parser and callbacks are declared before context and so outlive it, as GMarkup keeps
    // pointers to both.
    SheetParser parser{*this};
    GMarkupParser callbacks{&SheetParser::Start, &SheetParser::End, nullptr, nullptr, nullptr};
    std::unique_ptr<GMarkupParseContext, decltype(&g_markup_parse_context_free)> context(
        g_markup_parse_context_new(&callbacks, G_MARKUP_TREAT_CDATA_AS_TEXT, &parser, nullptr),
        &g_markup_parse_context_free);
    GError* error = nullptr;
    // The end_parse call catches a document that stops early, such as one with an element left
    // open; it is made only when the parse itself succeeded.
    if (!g_markup_parse_context_parse(context.get(), text.data(), static_cast<gssize>(text.size()), &error) ||
        !g_markup_parse_context_end_parse(context.get(), &error)) {
        int line = parser.Line(context.get());
        errors.push_back(
            {line, fmt::format("is not well-formed: {}", error ? error->message : "unknown error")});
        g_clear_error(&error);
        // A list cut short could pass for a whole one, so none is given; errors found earlier
        // stay.
        sprites.clear();
    }
}

}  // namespace Tolvo::Tools
