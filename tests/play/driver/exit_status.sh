# The driver's verdicts: a test tool that cannot fail is worse than none.
play=$1/slime-play

status_is() { # STATUS MESSAGE SCRIPT
  local status=0
  printf '%b\n' "$3" | "$play" - >out 2>err || status=$?
  if [[ $status != "$1" || $(<err) != *"$2"* || -s out ]]; then
    echo "expected $1 and \"$2\" from: $3"
    echo "got $status: $(cat out err)"
    exit 1
  fi
}

status_is 0 '' 'set "a b" float 1.5 # comment\nstart\nrestart\nexpect key "a b" >= 1.5\nexpect absent c#comment\nexpect key "a b" != "#"\nwait 0#'
status_is 1 'line 2: expect key a > 1: it is 1' 'set a int 1\nexpect key a > 1'
status_is 1 'line 2: tap nothing' 'start\ntap nothing'
status_is 1 'line 2: until scene nowhere' 'start\nuntil scene nowhere'
status_is 2 'line 1: jump' 'jump'
status_is 2 'line 3: down 10 0 0' 'start\ndump\ndown 10 0 0'
status_is 2 'line 2: set a int 1' 'start\nset a int 1'
status_is 2 'line 1: expect key a ~ 1' 'expect key a ~ 1'
# A kill that comes in the middle of a line skips the rest of that life, up to its `kill`.
status_is 0 '' 'start\nkill after 3\nwait 10\nexpect key a == 1\nkill\nstart\nexpect absent a'
status_is 1 'line 4: expect key a == 1' 'start\nkill after 3000\nwait 10\nexpect key a == 1\nkill'
status_is 2 'line 2: kill after 3: no `kill` follows it' 'start\nkill after 3\nquit'

for options in '--step 0' '--step nan' '--clock noon' '--scene Nowhere'; do
  status=0
  timeout 60 "$play" $options - <<<start 2>err || status=$?
  [[ $status == 2 ]] || { echo "$options gave $status: $(<err)" && exit 1; }
done
