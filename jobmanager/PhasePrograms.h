/*
 * Keeps two fixed lists of strings that a phase's startExec may hold, one of program names and one
 * of markers, and fixes the program list's length at compile time. It also offers one constexpr
 * test of whether a string appears in either list. The test compares whole strings exactly, so
 * case and extension must match an entry character for character: "prg028.NLM" and "prg037.nlm"
 * are each found only in their own spelling.
 */
#pragma once
// The programs the job manager starts for a phase, and the markers that stand in startExec where a
// phase runs no program of its own. Every startExec the generator writes is one of them.
#include <string_view>

// clang-format off
inline constexpr std::string_view kPhasePrograms[] = {
    "prg001.exe", "prg002.exe", "prg003.exe", "prg004.exe", "prg005.exe", "prg006.exe", "prg007.exe", "prg008.exe",
    "prg009.exe", "prg010.exe", "prg011.exe", "prg012.exe", "prg013.exe", "prg014.exe", "prg015.exe", "prg016.exe",
    "prg017.exe", "prg018.exe", "prg019.exe", "prg020.exe", "prg021.exe", "prg022.exe", "prg023.exe", "prg024.exe",
    "prg025.exe", "prg026.exe", "prg027.exe", "prg028.NLM", "prg029", "prg030", "prg031.exe", "prg032.exe",
    "prg033.exe", "prg034", "prg035.exe", "prg036.exe", "prg037.nlm", "prg038", "prg039", "prg040.exe",
    "prg041.exe", "prg042", "prg043", "prg044.exe", "prg045.exe", "prg046.exe", "prg047", "prg048.exe",
    "prg049.exe", "prg050.exe", "prg051.exe", "prg052.exe", "prg053.exe", "prg054.exe", "prg055.exe", "prg056.exe",
    "prg057", "prg058.exe", "prg059", "prg060.exe", "prg061.exe", "prg062.exe", "prg063.exe", "prg064.exe",
    "prg065.exe", "prg066.exe", "prg067.exe", "prg068.exe", "prg069.NLM", "prg070.exe", "prg071.exe", "prg072.NLM",
    "prg073.exe", "prg074.exe", "prg075.NLM", "prg076.exe", "prg077.exe", "prg078.exe", "prg079.exe", "prg080.exe",
    "prg081.exe", "prg082.exe", "prg083.exe", "prg084.exe", "prg085.exe", "prg086.exe", "prg087.exe", "prg088.exe",
    "prg089.exe", "prg090.exe", "prg091.exe", "prg092.exe", "prg093.exe", "prg094.exe", "prg095.exe", "prg096.exe",
    "prg097.exe", "prg098.exe", "prg099.exe", "prg100.exe", "prg101.exe", "prg102.exe", "prg103.exe", "prg104.exe",
    "prg105.exe", "prg106.exe", "prg107.exe", "prg108.exe", "prg109.exe", "prg110.exe", "prg111.exe", "prg112.exe",
    "prg113.exe", "prg114.exe", "prg115.exe", "prg116.exe", "prg117.exe", "prg118.exe", "prg119.exe", "prg120.exe",
    "prg121.exe", "prg122.exe", "prg123.exe", "prg124.exe", "prg125.exe", "prg126.exe", "prg127.exe", "prg128.exe",
    "prg129.exe", "prg130.exe", "prg131.exe", "prg132.exe", "prg133.exe", "prg134.exe", "prg135.exe", "prg136.exe",
    "prg137.exe", "prg138.exe", "prg139.exe", "prg140.exe", "prg141.exe", "prg142.exe", "prg143.exe", "prg144.exe",
    "prg145.exe", "prg146.exe", "prg147.exe", "prg148.exe", "prg149.exe", "prg150", "prg151.exe", "prg152.exe",
    "prg153.exe", "prg154.exe", "prg155.exe", "prg156.exe", "prg157.exe", "prg158.exe", "prg159.exe", "prg160.exe",
    "prg161.exe", "prg162.exe", "prg163.exe", "prg164.exe", "prg165.exe", "prg166.exe", "prg167.exe", "prg168.exe",
    "prg169.exe", "prg170.exe", "prg171.exe", "prg172.exe", "prg173.exe", "prg174.exe", "prg175.exe", "prg176.exe",
    "prg177.exe", "prg178.exe", "prg179.exe", "prg180.exe", "prg181.exe", "prg182.exe", "prg183.exe", "prg184.exe",
    "prg185.exe", "prg186.exe", "prg187.exe", "prg188.exe", "prg189.exe", "prg190.exe", "prg191.exe", "prg192.exe",
    "prg193.exe", "prg194.exe", "prg195.exe", "prg196.exe", "prg197.exe", "prg198.exe", "prg199.exe", "prg200.exe",
    "prg201.EXE", "prg202", "prg203.exe", "prg204.exe", "prg205.exe", "prg206.exe", "prg207.exe", "prg208.exe",
};
// clang-format on

inline constexpr std::string_view kStartExecMarkers[] = {
    "", "/*client side*/", "Internal Thread in Job Manager", "N/A", "NA", "dlp",
};

// Adding or removing a program name fails the build until this count changes with it.
static_assert(std::size(kPhasePrograms) == 208);

// Being constexpr, the test can run in constant expressions as well as at run time. It walks both
// arrays linearly, so a string in neither list costs 208 plus 6, or 214, comparisons.
constexpr bool isPhaseProgramOrMarker(std::string_view exec) {
  for (std::string_view name : kPhasePrograms)
    if (name == exec) return true;
  // Reached only when no program name matched; checking the markers second does not change the
  // result.
  for (std::string_view marker : kStartExecMarkers)
    if (marker == exec) return true;
  // False for a string in neither list, for instance a listed name spelled with different case
  // such as "PRG001.exe".
  return false;
}
