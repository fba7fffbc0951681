# A slime is wrapped in one data folder, and unwrapped in another.
"$1/slime-play" - >sent <<'SCRIPT'
set ChristmasPresentGot string 0
set Make_FirstEnter int 1
set CountUserSlimes int 1
set UserSlime_0_Texture int 14
set UserSlime_0_Color int 34
set UserSlime_0_Item int -12
set UserSlime_0_Settings int 3
start
tap tab/collection
tap cell/0
network off
tap slime/gift
expect visible gift/offline
tap dialog/yes
network on
# Going back from the first step forgets the choices.
tap slime/gift
tap choice/4
tap gift/next
tap choice/4
tap gift/back
tap gift/back
expect hidden gift/next
tap slime/gift
expect hidden home
tap choice/3
tap gift/next
tap gift/next
tap choice/8
tap gift/next
tap choice/7
tap gift/next
tap gift/share
wait 1
expect hidden gift/waiting
expect event MakeGift_Start 2
expect event MakeGift_Finish 1
dump
SCRIPT
link=$(jq -r '.shared[0]' sent)
echo "$link" | grep -E '\?3_8_0_7_34_14_-12_3_[0-9]+$'

"$1/slime-play" - <<SCRIPT
set ChristmasPresentGot string 0
set Make_FirstEnter int 1
start
link $link
tap gift/open
expect event GiftRecieve 1
expect key UserSlime_0_Texture == 14
expect key UserSlime_0_Color == 34
expect key UserSlime_0_Item == -12
expect key UserSlime_0_Settings == 3
expect key UserSlime_0_Gift == 1
tap gift/leave
expect hidden slime/sell
expect hidden slime/gift
tap slime/play
drag 200 500 520 800 2
expect key shopcurrency > 310

restart
link $link
until visible gift/taken
tap dialog/yes
expect key CountUserSlimes == 1

# Once it is removed, the same link brings the same record back.
tap tab/collection
tap cell/0
tap slime/remove
tap dialog/yes
until key UserSlime_0_IsExist == 0
restart
link $link
tap gift/open
tap gift/leave
expect visible slime/remove
expect key UserSlime_0_IsExist == 1
expect key CountUserSlimes == 1
SCRIPT

# A link that cannot be made is reported, and the button can be tried again.
mkdir broken
echo '{"linkDomain": "nowhere"}' >broken/settings.json
"$1/slime-play" --data broken - <<'SCRIPT'
set ChristmasPresentGot string 0
set Make_FirstEnter int 1
set CountUserSlimes int 1
start
tap tab/collection
tap cell/0
tap slime/gift
tap gift/next
tap gift/next
tap gift/next
tap gift/next
tap gift/share
until visible gift/offline
expect hidden gift/waiting
tap dialog/yes
tap gift/share
SCRIPT
