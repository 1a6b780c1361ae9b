/*
 * Turns the command line into an Options value, or into one error message and no value.
 * parse_options walks the arguments once from left to right, starting from the struct's defaults,
 * and stops at the first mistake. Each option's value is checked as it is read, with integers and
 * dates going through the same strict number parser. When an option is repeated, the later value
 * replaces the earlier one.
 */
#include "app/options.h"

#include <charconv>

namespace app {

namespace {
// The whole string must be the number: "12x", " 12", "+5" and an empty string give nothing, as
// does a value too large for an int. "-5" is read as -5, so callers check the range themselves.
std::optional<int> parse_int(const std::string& s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}
}  // namespace

std::optional<engine::Date> parse_date(const std::string& text) {
    auto first = text.find('-');
    // Without a first hyphen the search starts at npos and finds nothing; npos + 1 would wrap
    // round to 0.
    auto second = text.find('-', first == std::string::npos ? first : first + 1);
    if (first == std::string::npos || second == std::string::npos) return std::nullopt;
    auto y = parse_int(text.substr(0, first));
    auto m = parse_int(text.substr(first + 1, second - first - 1));
    auto d = parse_int(text.substr(second + 1));
    if (!y || !m || !d || *m < 1 || *m > 12 || *d < 1 || *d > 31) return std::nullopt;
    return engine::Date{*y, *m, *d};
}

ads::Settings ad_settings(const Options& o) {
    ads::Settings s;
    s.fill = o.ads == "none" ? ads::Fill::None : o.ads == "off" ? ads::Fill::Off : ads::Fill::Fill;
    return s;
}

std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i on to the value, so the loop's own step then passes it. The next argument is
        // taken whatever it looks like: "--script --date" sets the script to "--date".
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };
        if (a == "--script") {
            auto v = value();
            if (!v) return std::nullopt;
            o.script = *v;
        } else if (a == "--data-dir") {
            auto v = value();
            if (!v) return std::nullopt;
            o.data_dir = *v;
        } else if (a == "--date") {
            auto v = value();
            if (!v) return std::nullopt;
            o.date = parse_date(*v);
            if (!o.date) {
                error = "--date takes Y-M-D, not " + *v;
                return std::nullopt;
            }
        } else if (a == "--puzzle") {
            auto v = value();
            if (!v) return std::nullopt;
            o.puzzle = parse_int(*v);
            if (!o.puzzle) {
                error = "--puzzle takes a number, not " + *v;
                return std::nullopt;
            }
        } else if (a == "--ads") {
            auto v = value();
            if (!v) return std::nullopt;
            if (*v != "fill" && *v != "none" && *v != "off") {
                error = "--ads takes fill, none or off, not " + *v;
                return std::nullopt;
            }
            o.ads = *v;
        } else if (a == "--how-to") {
            auto v = value();
            if (!v) return std::nullopt;
            if (*v != "on" && *v != "off") {
                error = "--how-to takes on or off, not " + *v;
                return std::nullopt;
            }
            o.how_to = *v == "on";
        } else if (a == "--window") {
            auto v = value();
            if (!v) return std::nullopt;
            // "540x960" splits at the first x into 540 and 960. A missing x leaves both sides
            // empty, so the one check below reports it along with bad or too small numbers.
            auto x = v->find('x');
            auto w = x == std::string::npos ? std::nullopt : parse_int(v->substr(0, x));
            auto h = x == std::string::npos ? std::nullopt : parse_int(v->substr(x + 1));
            if (!w || !h || *w < 100 || *h < 100) {
                error = "--window takes WIDTHxHEIGHT, not " + *v;
                return std::nullopt;
            }
            o.window_width = *w;
            o.window_height = *h;
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace app
