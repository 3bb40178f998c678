#pragma once
// What the program says about itself: its name and version, the addresses of its own
// pages and of its contact, and the credits of the About window. They are configuration,
// kept here so that the page comment, the project header, the About and Links windows
// all name the same addresses.

#include <array>
#include <string_view>

namespace zonemap {

// The version, written here and nowhere else: the build reads it from this line for the
// package, the manual pages and the software-centre entry.
#define ZONEMAP_VERSION "2.1"

inline constexpr std::string_view ProductName = "Zonemap";
inline constexpr std::string_view ProductVersion = ZONEMAP_VERSION;
inline constexpr std::string_view VersionLine = "Version " ZONEMAP_VERSION;

// The product's home page, named in the first comment of a new page, the project
// file's header line and the project-version message.
inline constexpr std::string_view HomePageAddress = "https://zonemap.example.org/";
inline constexpr std::string_view DownloadAddress = "https://zonemap.example.org/download/";
// The site that shows a map made with the program: the label shows the site, a click
// opens the page with the map itself.
inline constexpr std::string_view ExampleSiteText = "https://ecology.example.org/";
inline constexpr std::string_view ExampleMapAddress =
    "https://ecology.example.org/maps/reserves.html";
// A bare address; links add "mailto:".
inline constexpr std::string_view ContactAddress = "zonemap@example.org";

inline constexpr std::string_view CreditsText =
    "Written by the Zonemap team.\n"
    "Pictures are read with the GIF and JPEG libraries\n"
    "of their authors, with thanks.";

struct TCredit {
  std::string_view Text;     // what the link label shows
  std::string_view Address;  // what a click opens
};

inline constexpr std::array<TCredit, 2> Credits{{
    {"The Zonemap contributors", "https://zonemap.example.org/contributors/"},
    {"Picture libraries", "https://zonemap.example.org/credits/libraries/"},
}};

}  // namespace zonemap
