#pragma once
// The products behind the default collection and the made-up shops that
// sell them: the catalog's product pages and the shopping list share them.
#include <string_view>
#include <vector>

namespace lumena::tools {

struct DefaultShop {
  std::string_view id;
  std::string_view postalCode;
  std::string_view nameAndAddress;
  std::string_view site;
};

inline constexpr DefaultShop kDefaultShops[] = {
    {"1", "10115", "Lumena Beauty Hall, 12 Linden Street, Springfield", "https://beauty-hall.example.com"},
    {"2", "20095", "Curl and Colour Studio, 4 Harbour Lane, Port Ellis", "https://curl-colour.example.com"},
    {"3", "30159", "The Lip Bar, 88 Market Square, Northam", "https://lipbar.example.com"},
    {"4", "80331", "Frame House Opticians, 7 Rose Court, Southwick", "https://framehouse.example.com"},
    {"5", "10117", "Glint Jewellers, 21 Silver Row, Springfield", "https://glint.example.com"},
    {"6", "99501", "Tint Supply Company, 3 Dye Works Road, Eastbury", "https://tintsupply.example.com"},
};

// A product a template stands for, with its catalog page.
struct DefaultProduct {
  std::string_view templatePath;  // as the template base names the picture
  std::string_view page;          // below the catalog folder, without ".htm"
  std::string_view title;
  std::string_view description;
  std::vector<std::string_view> shops;  // shop ids
};

inline const DefaultProduct kDefaultProducts[] = {
    {"Hair\\hair_curls_auburn.psd",
     "hair_curls_auburn",
     "Auburn curls",
     "A curl-defining cut with an auburn gloss. Ask for a tint from the natural shades to change its colour.",
     {"2", "6"}},
    {"Hair\\hair_bob_black.psd",
     "hair_bob_black",
     "Blue-black bob",
     "A chin-length bob with a full fringe, finished with a blue-black gloss.",
     {"2"}},
    {"Hair\\hair_long_waves_honey.psd",
     "hair_long_waves_honey",
     "Honey waves",
     "Long soft waves in honey blonde.",
     {"2", "1"}},
    {"Lips\\lips_classic_red.psd",
     "lips_classic_red",
     "Classic red lipstick",
     "A satin red with a blue base that suits cool colouring.",
     {"3", "1"}},
    {"Lips\\lips_rose_gloss.psd",
     "lips_rose_gloss",
     "Rose gloss",
     "A sheer rose gloss that makes the lips look fuller.",
     {"3"}},
    {"Lips\\lips_coral_shine.psd",
     "lips_coral_shine",
     "Coral shine",
     "A warm coral with a light shine, for day and for parties.",
     {"3", "1"}},
    {"Glasses\\glasses_round_gold.psd",
     "glasses_round_gold",
     "Round gold frames",
     "Thin round frames of gold wire.",
     {"4"}},
    {"Jewel\\earrings_pearl_drops.psd",
     "earrings_pearl_drops",
     "Pearl drops",
     "Freshwater pearls on gold hooks.",
     {"5"}},
};

// A tint of the palettes sold as a product: "red,green,blue".
struct DefaultTintProduct {
  std::string_view colour;
  std::string_view name;
  std::vector<std::string_view> shops;
};

inline const DefaultTintProduct kDefaultTintProducts[] = {
    {"185,55,20", "Auburn hair colour", {"6", "2"}},
    {"20,16,14", "Jet black hair colour", {"6"}},
    {"215,15,30", "Classic red lipstick", {"3"}},
};

}  // namespace lumena::tools
