// The teacher's answer sheet for a run of variants: a text table to read or
// print, or CSV for a spreadsheet. Numbers are rounded as the solution screen
// prints them.
#pragma once

#include <string>

namespace mishen {

// Variants first to last (both within firstVariant..lastVariant, first not
// after last), one line each after a heading, in UTF-8.
std::string answerTable(int first, int last);
// The same as CSV with the header
// variant,h,L,v0,g,alpha_deg,t1_s,t2_s,meets,meet_height_m,least_v0,tg_alpha,meet_time_s
// where alpha_deg is to a tenth of a degree, meets is 1 or 0, and what does
// not apply (the meeting's height and time, or the least V0) is empty.
std::string answerCsv(int first, int last);

}  // namespace mishen
