// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/finder/finder_request.h"

#include <stop_token>

namespace dravelin::finder {

// The request's fault, if any.
RequestFault CheckRequest(const FinderRequest& request);

// Searches; checks the request once itself. Each section holds the `top`
// best dividers with that many parts under the ranking: the ratio error on
// a grid of kRatioGrid * q (RatioBucket), then the distance of the total from
// the window's reference, then the smaller total, then the two legs in leg
// table order. Exact: each section is the same as sorting every divider of
// the section in the window by that order. `stop` lets a caller on another
// thread abandon a search that a newer request supersedes: the search polls
// it and returns kCancelled soon after a stop is requested.
FinderResult FindDividers(const FinderRequest& request, std::stop_token stop = {});

// The figures of one divider from its two legs, for the request's voltages,
// load and tolerance.
FoundDivider DescribeDivider(const FoundLeg& r1, const FoundLeg& r2, const FinderRequest& request);

} // namespace dravelin::finder
