#pragma once

namespace tarvelin {

/// The system's decimal separator for the core's number formatters: "," where the system writes a decimal
/// comma, else ".", the two that the readers of the data files read back.
char systemDezimaltrenner();

} // namespace tarvelin
