// The job-action row's copy, with the reason cut to fit, and the wrapper's setValues.
#include "Db/Tbl/JMJobAction.h"

#include "Db/KQRowText.h"

JMJobAction_t& JMJobAction_t::operator=(const JMJobAction_t& other) {
  if (this == &other) return *this;
  clientId = other.clientId;
  mediaAgentID = other.mediaAgentID;
  appType = other.appType;
  opType = other.opType;
  action = other.action;
  appId = other.appId;
  clientGroupId = other.clientGroupId;
  enableTimeZone = other.enableTimeZone;
  enableTime = other.enableTime;
  UNCenableTime = other.UNCenableTime;
  instanceID = other.instanceID;
  kqCopyRowText(reason, other.reason);
  return *this;
}

void JMJobAction::setValues(JMJobAction_t* row) { m_row = *row; }
