#pragma once
// Calendar days as the class library counts them: a TDateTime is days since 30 December
// 1899, the fraction being the time of day. The short date format is fixed, dd.mm.yyyy,
// the one the Polish locale uses; it is written and read back alike.
#include "platform/Types.h"

namespace plat {

using TDateTime = double;

// Today's local date, without the time, on the layer's clock.
TDateTime Date();
// The day's short date text ("01.01.1990").
AnsiString DateToStr(TDateTime date);
// 0 for text that is no valid date in the short date format.
TDateTime StrToDateOr0(const AnsiString& text);
TDateTime EncodeDate(int year, int month, int day);

}  // namespace plat
