# The release's facts that the packaging files share: the application id
# (desktop entry and software-centre entry are named after it), who makes
# and answers for the packages, and the date and notes of the newest
# release, read from packaging/changelog, whose version must be the project's.
set(MISHEN_APP_ID "ru.mishen.Mishen")

# Who answers for the packages, in one place: the .deb's Maintainer and
# Homepage, the .rpm's Packager, Vendor and URL, the MSI's Manufacturer and
# Add/Remove Programs entry (Contact, HelpLink, URLInfoAbout), the Windows
# program's CompanyName and the software centre's entry all read these. A
# school or distributor that builds its own packages sets them with -D.
set(MISHEN_VENDOR "The Mishen developers" CACHE STRING "Who makes the packages (publisher, manufacturer)")
set(MISHEN_MAINTAINER "Mishen developers <mishen@example.org>" CACHE STRING
    "The packages' maintainer, as \"Name <address>\"")
set(MISHEN_CONTACT "mishen@example.org" CACHE STRING "The address for questions about the packages")
set(MISHEN_HOMEPAGE "https://mishen.example.org/" CACHE STRING "The lesson's home page")
set(MISHEN_HELP_PAGE "https://mishen.example.org/help/" CACHE STRING "The page of help for teachers and administrators")
if(NOT MISHEN_MAINTAINER MATCHES "^[^<>]+ <[^<>@ ]+@[^<> ]+>$")
  message(FATAL_ERROR "MISHEN_MAINTAINER '${MISHEN_MAINTAINER}' is not \"Name <address>\"")
endif()

file(STRINGS "${PROJECT_SOURCE_DIR}/packaging/changelog" mishen_changelog ENCODING UTF-8)
list(GET mishen_changelog 0 mishen_changelog_head)
if(NOT mishen_changelog_head MATCHES "^mishen \\(([^)]+)\\)")
  message(FATAL_ERROR "packaging/changelog does not start with a 'mishen (VERSION)' entry")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/changelog's newest entry is ${CMAKE_MATCH_1}, the project is ${PROJECT_VERSION}")
endif()
# The newest entry's notes as an rpm changelog has them: "- first line",
# continuation lines indented by two.
set(MISHEN_RELEASE_NOTES "")
foreach(line IN LISTS mishen_changelog)
  # The first trailer closes the newest entry: " -- Name <address>  Day, DD Mon YYYY ..."
  if(line MATCHES "^ -- (.+ <[^>]+>)  ([A-Za-z]+), ([0-9]+) ([A-Za-z]+) ([0-9]+) ")
    set(mishen_changelog_signed "${CMAKE_MATCH_1}")
    set(weekday "${CMAKE_MATCH_2}")
    set(day "${CMAKE_MATCH_3}")
    set(month "${CMAKE_MATCH_4}")
    set(year "${CMAKE_MATCH_5}")
    break()
  elseif(line MATCHES "^  \\* (.*)$")
    string(APPEND MISHEN_RELEASE_NOTES "- ${CMAKE_MATCH_1}\n")
  elseif(line MATCHES "^    (.*)$")
    string(APPEND MISHEN_RELEASE_NOTES "  ${CMAKE_MATCH_1}\n")
  endif()
endforeach()
if(NOT mishen_changelog_signed)
  message(FATAL_ERROR "packaging/changelog's newest entry has no ' -- maintainer  date' line")
endif()
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months "${month}" month_index)
math(EXPR month_number "${month_index} + 1")
if(month_index LESS 0)
  message(FATAL_ERROR "packaging/changelog: '${month}' is not a month")
endif()
if(month_number LESS 10)
  set(month_number "0${month_number}")
endif()
if(day LESS 10 AND NOT day MATCHES "^0")
  set(day "0${day}")
endif()
set(MISHEN_RELEASE_DATE "${year}-${month_number}-${day}")
set(MISHEN_RELEASE_DAY "${weekday} ${month} ${day} ${year}")  # as rpm writes it
unset(mishen_changelog)
unset(mishen_changelog_head)

# The same facts for the packaging scripts that run outside CMake (the MSI's
# packaging/windows/msi.sh): a file of shell assignments in the build folder.
set(mishen_release_env "")
foreach(name IN ITEMS VENDOR MAINTAINER CONTACT HOMEPAGE HELP_PAGE)
  string(REPLACE "'" "'\\''" value "${MISHEN_${name}}")
  string(APPEND mishen_release_env "MISHEN_${name}='${value}'\n")
endforeach()
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/release.env" CONTENT "${mishen_release_env}")
unset(mishen_release_env)
