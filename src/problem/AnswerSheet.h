// The teacher's answer sheet for a run of variants, or for a class listed by
// the learners' ids (each with the variant learnerVariant gives): a text
// table to read or print, in the current language (its words, and its
// decimal separator as the screens write it), or CSV for a spreadsheet or a
// script, the same in every language. Numbers are rounded as the solution
// screen prints them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mishen {

// Variants first to last (both within firstVariant..lastVariant, first not
// after last), one line each after a heading, in UTF-8; each column as wide
// as its values or its heading in characters, whichever is wider.
std::string answerTable(int first, int last);
// The same as CSV with the header
// variant,h,L,v0,g,alpha_deg,t1_s,t2_s,meets,meet_height_m,least_v0,tg_alpha,meet_time_s
// where alpha_deg is to a tenth of a degree, meets is 1 or 0, and what does
// not apply (the meeting's height and time, or the least V0) is empty; the
// header's keys and the decimal points are the same in every language, so
// that what reads the file needs to know none.
std::string answerCsv(int first, int last);

// The ids of a class list, one a line, in its order: each line without the
// spaces and tabs around it (and a line end of "\r\n" or "\n", and a UTF-8
// byte order mark at the start of the list); empty lines are no learner.
std::vector<std::string> learnerIds(std::string_view list);
// The sheet's rows for the learners, in the order given, each headed by the
// learner's id (as given, to be shown as it is: UTF-8 lines up by
// characters) in a first column «Ученик» (the learner, in the current language).
std::string learnerTable(const std::vector<std::string>& ids);
// The same as CSV: a first column learner (quoted when it holds a comma, a
// quote, a line break or spaces at either end, as CSV quotes), then
// answerCsv's columns.
std::string learnerCsv(const std::vector<std::string>& ids);

}  // namespace mishen
