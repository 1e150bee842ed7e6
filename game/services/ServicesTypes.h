#pragma once

// Registers every component type of the ad, analytics, remote-configuration and consent
// services with the content registry (fields and bindable operations). Call once at start-up
// (again is harmless).
void RegisterServicesTypes();
