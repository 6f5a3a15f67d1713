#pragma once
// The record of shown message boxes and played sounds that tests read (MessageBoxLog,
// TheSoundLog) is kept only while a test asks for it; the program never does, so nothing
// grows for the length of its run.
namespace plat {

void SetKeepTestRecords(bool keep);
bool KeepTestRecords();

}  // namespace plat
