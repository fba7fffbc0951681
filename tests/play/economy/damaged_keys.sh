# Whatever the economy's keys hold, its windows open, and the wheel and the slot machine pay.
keys=(shopcurrency CustomCurrencyValue BSM_VipPoints OfflineCashValue OfflineCashUpgradeValue OfflineTimeValue
  DailyRewardDay DailyRewardDay_0 DailyRewardLastClaimDate RealTimeClaim_0 RealTimeLastClaimDate_0 RTBUsesCountToReview
  timebaseditem_{0,1,2,3,4,7,8,9} timebaseditem_7_video_shown VideosLeft_ForVipPoint9 lockitem_4_CountAds
  UnpaidPrizes_{Wheel,Slots} '"Current Daily Achieve Date"' CurrentDailyAchieveInfosNum_{0,1,2} AchieveCountToReview
  achieve_{level,reward}_{CollectMoney,TimeInGame,SpinWheel} LIA_Indicator_{Slime,Slime_Category1,Helix})

for value in 'int -2147483648' 'int 2147483647' 'float -3e38' 'float 3e38' 'string item:x' 'string 9223372036854775807'; do
  {
    for key in "${keys[@]}"; do echo "set $key $value"; done
    cat <<'SCRIPT'
set ChristmasPresentGot string 0
start
tap open/achievements
tap window/close
tap open/bonuses
tap calendar/claim
until key DailyRewardDay_0 == 1
tap wheel/spin
tap slots/free
tap slots/claim
expect absent UnpaidPrizes_Wheel
expect absent UnpaidPrizes_Slots
tap slots/vip_video
video finish
expect key VideosLeft_ForVipPoint9 < 5
tap bonuses/piggy
tap window/close
wait 2
tap cell/4
video finish
expect key lockitem_4 == 1
SCRIPT
  } | "$1/slime-play" -
done
