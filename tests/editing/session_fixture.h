#pragma once
// A desk with the default geometry, its view centred, and an editing session
// on it whose questions come from a script.
#include "editing/editing_session.h"
#include "editing/scripted_questions.h"
#include "work/work_desk_test_host.h"

namespace lumena::testing {

struct SessionFixture {
  RecordingObserver observer;
  TWorkDesk desk{observer, [] {
                   DeskGeometry g;
                   g.CentreView();
                   return g;
                 }()};
  ScriptedQuestions questions;
  EditingSession session{desk, questions};
};

}  // namespace lumena::testing
