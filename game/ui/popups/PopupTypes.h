#pragma once

// Registers the popup animator, the message box and the lesson and monster choosers.
void RegisterPopupTypes();
