#pragma once

// Where the job manager starts a phase program (JMPhase.startFrom). The generator passes the
// numbers through; the job manager gives them their meaning.
enum KQStatusFrom : int {
  KQ_START_FROM_2 = 2,
  KQ_START_FROM_4 = 4,
  KQ_START_FROM_5 = 5,
  KQ_START_FROM_6 = 6,
  KQ_START_FROM_7 = 7,
  KQ_START_FROM_8 = 8,
  KQ_START_FROM_9 = 9,
};
