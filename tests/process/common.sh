# For the tests that run the game as a process. They get a fresh $folder, and whatever they started ends with them.
set -euo pipefail
folder=$(mktemp -d)
trap 'jobs -p | xargs -r kill -KILL 2>/dev/null || true; wait; rm -rf "$folder"' EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# await WHAT COMMAND...: repeats the command until it succeeds
await() {
  local deadline=$((SECONDS + 120))
  until "${@:2}"; do
    ((SECONDS < deadline)) || fail "waited in vain until $1"
    sleep 0.1
  done
}

# saved KEY [VALUE]: whether the preference store in $folder/data holds it
saved() { grep -qsP "\t$1\t${2:-.*}\$" "$folder/data/preferences"; }

ended() { ! kill -0 "$1" 2>/dev/null; }

# quits PROCESS: it must end, and without an error
quits() {
  await "the game quit" ended "$1"
  wait "$1" || fail "the game quit with status $?"
}

# quits_on SIGNAL PROCESS: the signal is a quit, which saves everything on the way out
quits_on() {
  kill "-$1" "$2"
  quits "$2"
}
