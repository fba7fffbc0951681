# Going into the games and back a hundred times leaves no node and next to no memory behind.
source "$(dirname "$0")/tour.bash"
mapfile -t places < <(stops | grep -vx select)
trips=${TRIPS:-100}

# The hub builds the list that was open last, so it is always counted after a trip from the games list.
weigh() {
  go_to maze
  leave maze
  # Long enough for a review sheet, and its sound, to come and go.
  printf 'wait 15\ndump\nmeasure 0.2\n'
}

{
  begin
  # The hub as it opens at first start, which a visit to every game must come back to.
  printf 'wait 3\ndump\nmeasure 0.2\n'
  for ((trip = 1; trip <= trips; ++trip)); do
    stop=${places[trip % ${#places[@]}]}
    go_to "$stop"
    echo 'wait 0.3'
    # Drawn once, so that its pictures and shaders are in memory too.
    echo 'shot trip.png'
    leave "$stop"
    # After the first trip, once every place has been visited (n), twice over (2n), and at the end.
    if ((trip == 1 || trip == ${#places[@]} || trip == 2 * ${#places[@]} || trip == trips)); then weigh; fi
  done
} | "$1/slime-play" - >reports.json

jq -rs 'map(.nodes // empty) as $nodes | map(.rss_mb // empty) as $mb | "nodes \($nodes), MB \($mb)"' reports.json
jq -es 'map(.nodes // empty) | .[1:] | unique | length == 1' reports.json >/dev/null
# What a game used alone goes when the hub returns: once every game was visited, memory is within 10% of the hub's at
# first start; after 2n trips and at the end, within 5% of trip n's. The sanitizer holds on to freed memory, so only a
# plain build can be weighed.
[[ $1 == *sanitize ]] ||
  jq -es 'map(.rss_mb // empty) | .[2] <= .[0] * 1.1 and .[3] <= .[2] * 1.05 and .[4] <= .[2] * 1.05' reports.json >/dev/null
