#pragma once

// Ground and picture coordinates, the ball's zone, the boundary and the
// distance and angle to goal. Ground x runs from team 1's goal line (0) to
// team 2's (groundLength), y across from 0 to groundWidth. The picture is
// always 610 x 391, whatever size the window draws it at; the ball marker's
// Left and Top are its top-left corner.

#include <array>
#include <cstdint>

namespace quendara {

struct MatchContext;
struct MatchState;

// The oval's two edges per picture column of 10 pixels: entry c (0..61) the
// upper edge's Top, entry c + 62 the lower edge's; entries 124.. unused.
using OvalOutline = std::array<std::int16_t, 204>;

inline constexpr int kPictureWidth = 610;
inline constexpr int kPictureHeight = 391;
inline constexpr int kMarkerWidth = 10;
inline constexpr int kMarkerHeight = 16;
inline constexpr double kCentreLeft = 304;  // the marker on the centre spot
inline constexpr double kCentreTop = 184;

// Halves to the even neighbour, as the picture positions are rounded.
double roundHalfEven(double v);

double calcFooty(double x, int groundLength);
double calcFootyRev(double px, int groundLength);
double calcFootyY(double y, int groundWidth);
double calcFootyYRev(double py, int groundWidth);

// Distance between two points; a zero dy counts as 1, so a ball level with
// the goal is never nearer than 1 unit.
double getActualDis(double point1x, double point1y, double point2x, double point2y);
// Angle in degrees from straight in front (0) to beside the goal line (90).
double getAngle(double point1x, double point1y, double point2x, double point2y);

// Between the outer posts: strictly within 14 units of the goal's centre.
bool inScoringBand(double y, int groundWidth);
// The outline column of a picture x, capped to the table.
int outlineColumn(double pictureX);

// The ball's place when it is bounced in the centre.
double centreSpotX(int groundLength);
double centreSpotY(int groundWidth);

enum OobCode : int { kInPlay = 0, kThroughTeam1End = 1, kThroughTeam2End = 2, kOutOfBounds = 3 };

// Looks at the ball beyond the goal lines and at the marker between them,
// so the marker must already stand at the ball (getNewArea).
int isOOB(const MatchState& s, const OvalOutline& outline);
// Puts a ball that a disposal sent outside the oval back inside (y only),
// and one beyond a goal line outside the posts back at 15 units in.
void keepBallIn(MatchState& s, const OvalOutline& outline);

// The ball's new zone from its position, with the inside-50 and rebound
// credits to the carrier, and the marker moved there. pos 0 draws no path.
void getNewArea(MatchContext& ctx, int pos);
// Moves the marker; pos 1 or 2 draws the path in that side's colour.
void moveBall(MatchContext& ctx, double left, double top, int pos);
// Walks the marker back inside the oval towards the centre spot and takes
// the ball there.
void reposBall(MatchContext& ctx);
// The ball to the centre spot (set-up, quarter start and end).
void ballToCentre(MatchContext& ctx);

}  // namespace quendara
