# The settings of a build: link addresses and the identifiers that services issue.
# Each is a cache variable (cmake -DKALVIRE_WEB_SITE_LINK=...) and ends up in "build_settings.h".

set(KALVIRE_PRIVACY_LINK "https://example.org/privacy" CACHE STRING "The privacy policy")
set(KALVIRE_PHOTOS_LINK "https://example.org/photos" CACHE STRING "The maker's photo profile")
set(KALVIRE_SOCIAL_LINK "https://example.org/social" CACHE STRING "The maker's social page")
set(KALVIRE_STORE_LINK "https://example.org/store?id=org.example.kalvire" CACHE STRING
    "The game's page in the app store")
set(KALVIRE_WEB_SITE_LINK "https://example.org/" CACHE STRING "The maker's web site")
set(KALVIRE_AD_GAME_ID "example-game" CACHE STRING "The advertising service's name for the game")

set(service_ids "")
foreach(name
        Collect3Stars Collected30Stars Collected90Stars Collected150Stars Collected300Stars
        DefeatBoss DefeatMegaBoss BeatLevel1 BeatLevel10 BeatLevel25 BeatLevel50 BeatLevel100
        Level20ClickFrenzy Level50ClickFrenzy Level100ClickFrenzy Level200ClickFrenzy
        Endlessmode1000 Endlessmode2500 Endlessmode5000 Endlessmode10000
        UnlockAllOtherAchievements LeaderboardCloud)
    set(KALVIRE_ID_${name} "org.example.kalvire.${name}" CACHE STRING
        "The games service's identifier for ${name}")
    string(APPEND service_ids
           "constexpr std::string_view ${name} = R\"(${KALVIRE_ID_${name}})\";\n")
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in
               ${CMAKE_BINARY_DIR}/generated/settings/build_settings.h @ONLY)
