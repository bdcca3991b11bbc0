#pragma once
// The ready looks of the default collection: each a few of the collection's
// face templates worn together, of one of the default model types.
#include <string_view>
#include <vector>

namespace lumena::tools {

struct DefaultModel {
  std::string_view key;  // catalog key; its picture and page are named after it
  std::string_view caption;
  std::string_view type;  // a model type id
  std::string_view description;
  std::vector<std::string_view> looks;  // templates by file name, without ".psd"
};

inline const DefaultModel kDefaultModels[] = {
    {"DAY_FRESH",
     "Fresh and natural",
     "1",
     "Honey waves, a peach flush and a nude lip: a look for every day that hardly looks made up.",
     {"hair_long_waves_honey", "blush_peach_apples", "eyes_natural_taupe", "lips_nude_satin"}},
    {"DAY_OFFICE",
     "At the office",
     "1",
     "A sharp blue-black bob, a neat wing and rectangular frames, softened by pearls and a pink gloss.",
     {"hair_bob_black", "eyes_winged_liner", "lips_soft_pink_slim", "glasses_black_rectangle", "earrings_pearl_drops"}},
    {"DAY_SUMMER",
     "Summer stroll",
     "1",
     "Straw hat, aviators and a coral shine for a sunny day out.",
     {"hair_long_straight_brown", "blush_coral_sunkissed", "lips_coral_shine", "sunglasses_aviator",
      "hat_straw_sun_hat"}},
    {"EVENING_CLASSIC",
     "Classic evening",
     "2",
     "The chestnut updo with smoky eyes, a classic red lip and a string of pearls.",
     {"hair_updo_chestnut", "eyes_smoky_charcoal", "lips_classic_red", "necklace_pearls"}},
    {"EVENING_VELVET",
     "Velvet night",
     "2",
     "Dark curls, plum shadow and a berry matte lip with a velvet choker.",
     {"hair_curls_dark", "blush_rose_sculpted", "eyes_plum_haze", "lips_berry_matte", "necklace_velvet_choker"}},
    {"PARTY_DISCO",
     "Disco glow",
     "3",
     "A violet crop, golden lids, a cherry ombre and silver hoops that catch the light.",
     {"hair_short_violet", "eyes_golden_glow", "lips_cherry_ombre", "earrings_silver_hoops"}},
    {"PARTY_POP",
     "Pink pop",
     "3",
     "Pastel pink waves with ocean-blue lids, a rose gloss and rose crystal frames.",
     {"hair_long_waves_pink", "eyes_ocean_blue", "lips_rose_gloss", "glasses_rose_hexagon"}},
    {"PARTY_COPPER",
     "Copper spark",
     "3",
     "Copper waves and emerald lids with a coral shine and a silver emerald pendant.",
     {"hair_long_waves_copper", "eyes_emerald", "lips_coral_shine", "necklace_silver_emerald"}},
};

}  // namespace lumena::tools
