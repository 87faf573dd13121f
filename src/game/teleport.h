#pragma once

// Takes up to 1.7 seconds, during which nothing else of the plugin runs.
void teleportToWaypoint();
