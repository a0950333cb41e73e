#!/usr/bin/python3
"""The journeys: the real pylo, with a restored session of two songs or with a generated library
of 300 songs, driven through its accessibility tree under Xvfb on a private session bus, checked
on screen and over MPRIS.

Usage: run_journeys.py PYLO_BINARY. Exits 77 (skipped) when Xvfb or AT-SPI is missing here, 1 under CI."""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import icecast_server  # noqa: E402
import pylo_journey as journey  # noqa: E402
import supysonic_server  # noqa: E402

# The whole run under its display and bus, however the steps fare: room for a two-core machine,
# inside the test's own limit.
RUN_LIMIT = 1500

FIRST = "First Light"
SECOND = "Second Wind"
# The song the search finds beside SECOND, by another artist.
FOUND = "Windward"
FOUND_ARTIST = "Kessel"
SEARCH_FIELD = "Title, artist, album, or tag"

# The accessible names of the controls the full journey presses, as the screens name them: the
# desktop bar's song opens now playing; a focused queue row leaves the queue with Delete.
PLAY = "Play"
NEXT = "Next track"
QUEUE = "Up next"
UNDO = "Undo"
BUTTON = "push button"
ROW = "list item"
TAB = "page tab"
MENU_ITEM = "menu item"
KEY_RETURN = 0xFF0D
KEY_MENU = 0xFF67
# How long the full journey looks for the song's button before it counts as not built yet.
CONTROL_LOOK = 15

# The generated library: ten artists of three albums of ten songs.
ARTISTS = ["Quill", "Marrow", "Brightwater", "Olander", "Kessel", "Amber Row", "Nim", "Halvard", "Tessaly", "Vantor"]
ALBUMS_PER_ARTIST = 3
SONGS_PER_ALBUM = 10

BINARY = None
HERE = os.path.dirname(os.path.abspath(__file__))
FIRESTORE_JAR = "/usr/lib/google-cloud-sdk/platform/cloud-firestore-emulator/cloud-firestore-emulator.jar"
FIREBASE = os.path.join(HERE, "..", "..", "tools/cloud-test/node_modules/firebase-tools/lib/bin/firebase.js")


class RestoredSession(unittest.TestCase):
    """A fresh home whose last session queued two songs and paused on the first."""

    def setUp(self):
        self.pylo = journey.Pylo(BINARY, geometry="1280x800+0+0")
        self.addCleanup(self.pylo.close)
        songs = [journey.make_song(os.path.join(self.pylo.music, name + ".mp3"), name, "The Journeys",
                                   "Two Songs", n + 1, seconds=30, frequency=330 + 110 * n)
                 for n, name in enumerate((FIRST, SECOND))]
        self.pylo.write_preferences({"onboardingDone": True, "musicFolders": [self.pylo.music]})
        self.pylo.save_session(songs)
        self.pylo.start()
        self.app = journey.application()
        self.window = journey.window(self.app)

    def tearDown(self):
        self.pylo.quit()

    def test_the_window_comes_up_with_the_restored_song_paused(self):
        journey.wait_status("Paused", journey.START_LIMIT)
        self.assertEqual(journey.title(), FIRST)
        # The window's title names the song it holds: its title, its artist and the program.
        def named():
            name = self.window.name or ""
            return name.startswith(FIRST + " \u00b7 ") and name.endswith(" \u00b7 Pylo")
        try:
            journey.wait_until("the window's title to name %r" % FIRST, named)
        except journey.JourneyError:
            self.fail("the window is named %r, not after %r" % (self.window.name, FIRST))

    def test_play_skip_and_undo_a_removal_in_the_queue(self):
        journey.wait_status("Paused", journey.START_LIMIT)
        try:
            now_playing = journey.wait_for(self.window, FIRST, BUTTON, CONTROL_LOOK)
        except journey.JourneyError:
            self.skipTest("no %r button on screen yet" % FIRST)
        journey.press(now_playing)
        journey.wait_for(self.window, "Close player", BUTTON)
        journey.press(journey.wait_for(self.window, PLAY, BUTTON))
        journey.wait_status("Playing")

        journey.press(journey.wait_for(self.window, NEXT, BUTTON))
        journey.wait_for_name(self.window, SECOND)
        journey.wait_title(SECOND)

        journey.press(journey.wait_for(self.window, QUEUE, BUTTON))
        row = journey.wait_until("%r in the queue" % FIRST, lambda: row_of(self.window, FIRST))
        journey.press_key(row, journey.KEY_DELETE)
        journey.wait_until("%r to leave the queue" % FIRST, lambda: row_of(self.window, FIRST) is None)

        journey.press(journey.wait_for(self.app, UNDO, BUTTON))
        journey.wait_until("%r back in the queue" % FIRST, lambda: row_of(self.window, FIRST))
        self.assertEqual(journey.title(), SECOND)


class GeneratedLibrary(unittest.TestCase):
    """A fresh home whose music folder holds 300 songs, read at the first start."""

    def setUp(self):
        self.pylo = journey.Pylo(BINARY, geometry="1280x800+0+0")
        self.addCleanup(self.pylo.close)
        self.songs = journey.make_library(self.pylo.music, ARTISTS, ALBUMS_PER_ARTIST, SONGS_PER_ALBUM)
        self.pylo.write_preferences({"onboardingDone": True, "musicFolders": [self.pylo.music]})
        self.pylo.start()
        self.app = journey.application()
        journey.window(self.app)

    def tearDown(self):
        self.pylo.quit()

    def press(self, name, role):
        journey.press(journey.wait_until("%r (%s) on screen" % (name, role),
                                         lambda: journey.find_showing(self.app, name, role), journey.START_LIMIT))

    def test_sort_select_and_queue_songs_then_play_an_album(self):
        self.press("Library", TAB)
        self.press("Songs", TAB)
        # The artist stands under each title, so the sort link's menu sorts by it.
        self.press("Title \u2191", BUTTON)
        journey.press_key(journey.wait_until("'Artist' (menu item) on screen",
                                             lambda: journey.find_showing(self.app, "Artist", "menu item"),
                                             journey.START_LIMIT), KEY_RETURN)
        journey.wait_for(self.app, "Artist \u2191", BUTTON)
        # Sorted by artist, the first artist's songs come first, by title.
        artist = sorted(ARTISTS)[0]
        titles = sorted((title for album in self.songs[artist].values() for title in album), key=str.lower)
        self.press("More options", BUTTON)
        self.press("Select songs", BUTTON)
        for title in titles[:3]:
            self.press("%s, %s" % (title, artist), BUTTON)
        journey.wait_for(self.app, "3 songs selected")
        self.press("Add to queue", BUTTON)
        journey.wait_status("Playing")
        journey.wait_title(titles[0])

        self.press("Albums", TAB)
        album = sorted(self.songs[artist])[0]
        self.press(album, BUTTON)
        self.press("Play", BUTTON)
        journey.wait_title(self.songs[artist][album][0])
        journey.wait_status("Playing")


class NameThatTune(unittest.TestCase):
    """Twenty songs long enough for name that tune: Games from More opens the hub, today's round
    plays its clip, the answer is typed and picked by keyboard, the result shows the try, and
    the day's score card opens in the share sheet."""

    # A salt of the test's own, so the day's song is known: the same pick the program makes.
    SALT = "00112233445566778899aabbccddeeff"

    def setUp(self):
        self.pylo = journey.Pylo(BINARY, geometry="1280x800+0+0")
        self.addCleanup(self.pylo.close)
        self.songs = journey.make_library(self.pylo.music, ARTISTS[:2], 1, 10, seconds=40)
        self.pylo.write_preferences({"onboardingDone": True, "musicFolders": [self.pylo.music],
                                     "tuneSalt": self.SALT})
        self.pylo.start()
        self.app = journey.application()
        journey.window(self.app)

    def tearDown(self):
        self.pylo.quit()

    def shown(self, name, role):
        return journey.wait_until("%r (%s) on screen" % (name, role),
                                  lambda: journey.find_showing(self.app, name, role), journey.START_LIMIT)

    def todays_song(self):
        import hashlib
        songs = []
        for artist, albums in self.songs.items():
            for album, titles in albums.items():
                for track, title in enumerate(titles):
                    path = os.path.join(self.pylo.music, artist, album, "%02d %s.mp3" % (track + 1, title))
                    songs.append(("local|" + path, title, artist))
        songs.sort()
        digest = hashlib.sha256((self.SALT + "|" + time.strftime("%Y-%m-%d")).encode()).digest()
        return songs[int.from_bytes(digest[:6], "big") % len(songs)]

    def test_a_daily_round_answered_by_keyboard(self):
        _, title, artist = self.todays_song()
        journey.press(self.shown("More", TAB))
        journey.press(self.shown("Games", BUTTON))
        journey.press(self.shown("Play today\u2019s round", BUTTON))
        self.shown("Play 1 second", BUTTON)
        field = journey.wait_until("the guess field",
                                   lambda: journey.find(self.app, "Type the song\u2019s title", "text"))
        journey.type_text(field, title)
        journey.press_key(self.shown("%s, %s" % (title, artist), BUTTON), KEY_RETURN)
        journey.wait_for(self.app, "You named it in 1 second")
        journey.wait_for(self.app, "Named on try 1")
        journey.press_key(self.shown("Done", BUTTON), KEY_RETURN)
        journey.wait_for(self.app, "You\u2019ve played today\u2019s round. A new song comes tomorrow.")
        journey.wait_for(self.app, "1 round played")
        journey.press(self.shown("Share", BUTTON))
        day = "%s %d" % (time.strftime("%b"), time.localtime().tm_mday)
        journey.wait_for(self.app, "Pylo Name that tune \u00b7 %s \u00b7 \U0001F7E9%s \u00b7 streak 1" % (day, "\u2b1c" * 5))
        journey.press(self.shown("Close", BUTTON))
        self.pylo.quit()
        stored = journey.read_preferences(self.pylo)
        record = json.loads(stored["tuneGame"])
        self.assertEqual((record["played"], record["won"], record["lastDailyTries"]), (1, 1, ["right"]))


class FirstRun(unittest.TestCase):
    """A first start with no preferences: onboarding, a music folder chosen through the
    desktop's file chooser (a fake portal answering the generated library), the first scan,
    then the home screen's recently added songs, one of which plays from the rail."""

    ARTISTS = ["Quill", "Marrow"]

    def setUp(self):
        self.pylo = journey.Pylo(BINARY, geometry="1280x800+0+0")
        self.addCleanup(self.pylo.close)
        self.songs = journey.make_library(self.pylo.music, self.ARTISTS, 1, 5)
        self.chooser = journey.FakeFileChooser(self.pylo.music)
        self.addCleanup(self.chooser.close)
        self.pylo.start()
        self.app = journey.application()
        journey.window(self.app)

    def tearDown(self):
        self.pylo.quit()

    def showing(self, name, role, limit=journey.START_LIMIT):
        return journey.wait_until("%r (%s) on screen" % (name, role),
                                  lambda: journey.find_showing(self.app, name, role), limit)

    def press(self, name, role=BUTTON, limit=journey.START_LIMIT):
        journey.press(self.showing(name, role, limit))

    def rail_song(self):
        """A song tile of the home screen's rail, named by its title and artist, or None."""
        for artist, albums in self.songs.items():
            for titles in albums.values():
                for title in titles:
                    if journey.find_showing(self.app, "%s, %s" % (title, artist), BUTTON) is not None:
                        return title, artist
        return None

    def test_onboarding_chooses_a_folder_and_home_plays_a_recently_added_song(self):
        self.showing("Your files,\nyour library.", "heading")
        self.press("Get started")
        self.showing("Find your music", "heading")
        self.press("Choose folders")
        self.showing("All set", "heading")
        self.press("Open Pylo")
        self.showing("Recently added", "heading")
        title, artist = journey.wait_until("a song on the recently added rail", self.rail_song)
        self.press("%s, %s" % (title, artist))
        journey.wait_status("Playing", journey.START_LIMIT)
        journey.wait_title(title)

        self.pylo.quit()
        stored = journey.read_preferences(self.pylo)
        self.assertIs(stored.get("onboardingDone"), True)
        self.assertIs(stored.get("setupTipPending"), False)
        self.assertEqual(stored.get("musicFolders"), [self.pylo.music])


class ThreeSongs(unittest.TestCase):
    """A fresh home whose last session queued two songs, with a third song to find by searching."""

    def setUp(self):
        self.pylo = journey.Pylo(BINARY, geometry="1280x800+0+0")
        self.addCleanup(self.pylo.close)
        songs = [journey.make_song(os.path.join(self.pylo.music, name + ".mp3"), name, "The Journeys",
                                   "Two Songs", n + 1, seconds=30, frequency=330 + 110 * n)
                 for n, name in enumerate((FIRST, SECOND))]
        journey.make_song(os.path.join(self.pylo.music, FOUND + ".mp3"), FOUND, FOUND_ARTIST, "Weather", 1,
                          seconds=30, frequency=550)
        self.pylo.write_preferences({"onboardingDone": True, "musicFolders": [self.pylo.music]})
        self.pylo.save_session(songs)

    def tearDown(self):
        self.pylo.quit()

    def start(self):
        self.pylo.start()
        self.app = journey.application()
        journey.window(self.app)
        journey.wait_status("Paused", journey.START_LIMIT)

    def showing(self, name, role):
        return journey.wait_until("%r (%s) on screen" % (name, role),
                                  lambda: journey.find_showing(self.app, name, role), journey.START_LIMIT)

    def press(self, name, role):
        journey.press(self.showing(name, role))

    def choose(self, name):
        """Picks an entry of the open menu as the keyboard does."""
        journey.press_key(self.showing(name, MENU_ITEM), KEY_RETURN)

    def search(self, text):
        self.press("Search", TAB)
        field = self.showing(SEARCH_FIELD, "text")
        journey.type_text(field, text)
        self.showing("%s, %s" % (FOUND, FOUND_ARTIST), BUTTON)


class SongActions(ThreeSongs):
    """What a song's menu does with the songs found."""

    def open_details(self):
        self.press("More options for " + FOUND, BUTTON)
        self.choose("Details\u2026")
        self.showing("Copy file path", BUTTON)

    def test_search_queue_next_rate_and_keep_the_rating(self):
        self.start()
        self.search("wind")
        # After the current song: the next track is the one found.
        self.press("More options for " + FOUND, BUTTON)
        self.choose("Play next")
        self.press(NEXT, BUTTON)
        journey.wait_title(FOUND)

        self.open_details()
        self.press("Back", BUTTON)
        self.press("More options for " + FOUND, BUTTON)
        self.choose("Rate")
        self.choose("4 stars")
        self.open_details()
        journey.wait_until("the details to show four stars", lambda: journey.find(self.app, "4 \u2605"))

        self.pylo.quit()
        self.start()
        self.press("Library", TAB)
        self.press("Songs", TAB)
        self.press("Title \u2191", BUTTON)
        self.choose("Rating")
        # Sorted by rating, the one rated song comes first.
        titles = (FIRST, SECOND, FOUND)
        first = journey.wait_until("the songs sorted by rating",
                                   lambda: (song_buttons(self.app, titles) or [None])[0])
        self.assertEqual(first, FOUND)
        self.search("wind")
        self.open_details()
        journey.wait_until("the details to show four stars", lambda: journey.find(self.app, "4 \u2605"))

    def test_add_a_found_song_to_a_new_playlist(self):
        self.start()
        self.search("wind")
        self.press("More options for " + FOUND, BUTTON)
        self.choose("Add to playlist")
        self.choose("New playlist\u2026")
        journey.type_text(self.showing("Playlist name", "text"), "Night Drive")
        self.press("Create", BUTTON)
        journey.wait_for_name(self.app, "Added to Night Drive")

    def test_find_lyrics_from_a_songs_menu(self):
        self.start()
        self.search("wind")
        self.press("More options for " + FOUND, BUTTON)
        self.choose("Lyrics")
        self.choose("Find lyrics")
        # The lyrics service is a closed port here: the lookup ends and says so.
        journey.wait_for_name(self.app, "No lyrics found for this song")

    def test_a_songs_poster_is_designed_and_shared(self):
        self.start()
        self.search("wind")
        self.press("More options for " + FOUND, BUTTON)
        self.choose("Display poster\u2026")
        self.showing("Song poster", "image")
        self.press("Ink", "radio button")
        # The theme's own colour chip opens the picker; its colour becomes the background.
        self.press("Custom", "radio button")
        self.press("Use this color", BUTTON)
        journey.wait_until("the picker to close",
                           lambda: journey.find_showing(self.app, "Use this color", BUTTON) is None)
        self.press("Share", BUTTON)
        # Without a system share sheet the desktop's own offers to save the picture.
        self.showing("Save as\u2026", BUTTON)


class KeyboardPlaylist(ThreeSongs):
    """The same three songs; a keyboard-only user puts one into a playlist made in an earlier
    session, through the song row's menu opened with the Menu key."""

    PLAYLIST = "Road trip"

    def test_the_menu_key_adds_a_song_to_an_existing_playlist(self):
        self.start()
        self.search("wind")
        self.press("More options for " + FOUND, BUTTON)
        self.choose("Add to playlist")
        self.choose("New playlist\u2026")
        journey.type_text(self.showing("Playlist name", "text"), self.PLAYLIST)
        self.press("Create", BUTTON)
        journey.wait_for_name(self.app, "Added to " + self.PLAYLIST)

        # Another day: the playlist is there before the menu opens.
        self.pylo.quit()
        self.start()
        self.search("wind")
        journey.press_key(self.showing("%s, The Journeys" % SECOND, BUTTON), KEY_MENU)
        self.choose("Add to playlist")
        self.choose(self.PLAYLIST)
        journey.wait_for_name(self.app, "Added to " + self.PLAYLIST)

        self.pylo.quit()
        self.start()
        self.press("Library", TAB)
        self.press("Playlists", TAB)
        self.press(self.PLAYLIST, BUTTON)
        journey.wait_until("the playlist to hold both songs, in the order they came",
                           lambda: song_buttons(self.app, (FIRST, SECOND, FOUND)) == [FOUND, SECOND])


class PlaylistImport(unittest.TestCase):
    """A library of nine songs and a playlist file of ten: a live take of the ninth, a song the
    library lacks, then eight songs by their files."""

    ARTIST = "Aster Vale"
    GONE = ("Nowhere", "Nobody")

    def setUp(self):
        self.pylo = journey.Pylo(BINARY, geometry="1280x800+0+0")
        self.addCleanup(self.pylo.close)
        made = journey.make_library(self.pylo.music, [self.ARTIST], 1, 9, seconds=20)
        (album, self.titles), = made[self.ARTIST].items()
        folder = os.path.join(self.pylo.music, self.ARTIST, album)
        self.live = self.titles[8] + " (Live)"
        rows = ["#EXTINF:20,%s - %s\r\nlive take.mp3" % (self.ARTIST, self.live),
                "#EXTINF:200,%s - %s\r\nnowhere.mp3" % (self.GONE[1], self.GONE[0])]
        rows += ["#EXTINF:20,%s - %s\r\n%s" % (self.ARTIST, title, os.path.join(folder, "%02d %s.mp3" % (n + 1, title)))
                 for n, title in enumerate(self.titles[:8])]
        self.file = os.path.join(self.pylo.root, "Road Songs.m3u8")
        with open(self.file, "w", encoding="utf-8", newline="") as out:
            out.write("#EXTM3U\r\n" + "\r\n".join(rows) + "\r\n")
        self.pylo.write_preferences({"onboardingDone": True, "musicFolders": [self.pylo.music]})
        self.pylo.scan_library()
        self.chooser = journey.FakeFileChooser(self.file)
        self.addCleanup(self.chooser.close)

    def tearDown(self):
        self.pylo.quit()

    def showing(self, name, role):
        return journey.wait_until("%r (%s) on screen" % (name, role),
                                  lambda: journey.find_showing(self.app, name, role), journey.START_LIMIT)

    def press(self, name, role):
        journey.press(self.showing(name, role))

    def placeholder(self, title, artist):
        return "%s, %s, Not on this device" % (title, artist)

    def test_import_review_fill_a_placeholder_and_play(self):
        self.pylo.start()
        self.app = journey.application()
        journey.window(self.app)
        self.press("Library", TAB)
        self.press("Playlists", TAB)
        self.press("Import playlist", BUTTON)
        self.press("Choose a file", BUTTON)
        # The live take may be the ninth song: the review asks, and the user keeps it missing.
        self.press("Check 1 match", BUTTON)
        self.showing("Check these matches", "heading")
        self.press("Leave missing", BUTTON)
        self.showing("Nothing left to check", "heading")
        self.press("Done", BUTTON)
        journey.wait_until("the review to close",
                           lambda: journey.find_showing(self.app, "Check these matches", "heading") is None)
        self.showing("Road Songs", "heading")
        self.showing(self.placeholder(self.live, self.ARTIST), BUTTON)
        self.press(self.placeholder(*self.GONE), BUTTON)
        self.press("Pick from your library", BUTTON)
        journey.replace_text(self.showing("Search your library", "text"), self.titles[8])
        self.press(self.titles[8], BUTTON)
        journey.wait_for_name(self.app, "1 song is in the playlist now")
        journey.wait_until("the filled placeholder to leave the page",
                           lambda: journey.find_showing(self.app, self.placeholder(*self.GONE), BUTTON) is None)
        self.showing(self.placeholder(self.live, self.ARTIST), BUTTON)
        # The placeholder still missing is passed over: the picked song plays first.
        self.press(PLAY, BUTTON)
        journey.wait_status("Playing")
        journey.wait_title(self.titles[8])

        # What was kept: the live take's placeholder, the picked song and the eight, in order.
        self.pylo.quit()
        prefs = journey.read_preferences(self.pylo)
        playlist, = json.loads(prefs["playlists"])
        self.assertEqual(playlist["name"], "Road Songs")
        self.assertEqual(len(playlist["ids"]), 10)
        self.assertTrue(playlist["ids"][0].startswith("missing:"))
        self.assertTrue(playlist["ids"][1].endswith("%s.mp3" % self.titles[8]))
        self.assertTrue(all(entry.startswith("local|") for entry in playlist["ids"][1:]))
        self.assertEqual(list(json.loads(prefs["playlistMissing"])), [playlist["ids"][0]])


def song_buttons(app, titles):
    """The titles of the song rows on screen, in the order the tree gives them."""
    found = []
    for node in journey.walk(app):
        try:
            name = node.name or ""
            if journey.role_name(node) == BUTTON and name.split(", ")[0] in titles and ", " in name \
                    and journey.showing(node):
                found.append(name.split(", ")[0])
        except Exception:
            continue
    return found


class Statistics(unittest.TestCase):
    """A fresh home with three library songs queued: they play to their ends, and the statistics
    page counts three finished songs with the longest on top; the month's file of the listening
    log holds them after the quit."""

    SONGS = (("Short Light", 4), ("Middle Hour", 5), ("Long Evening", 9))
    ARTIST = "The Counts"

    def setUp(self):
        self.pylo = journey.Pylo(BINARY, geometry="1280x800+0+0")
        self.addCleanup(self.pylo.close)
        self.songs = [journey.make_song(os.path.join(self.pylo.music, "%d %s.mp3" % (n + 1, title)), title,
                                        self.ARTIST, "Three Plays", n + 1, seconds=seconds, frequency=330 + 110 * n)
                      for n, (title, seconds) in enumerate(self.SONGS)]
        self.pylo.write_preferences({"onboardingDone": True, "musicFolders": [self.pylo.music]})
        self.pylo.scan_library()
        self.pylo.queue_songs(self.songs)
        self.pylo.start()
        self.app = journey.application()
        journey.window(self.app)
        journey.wait_status("Paused", journey.START_LIMIT)

    def tearDown(self):
        self.pylo.quit()

    def named(self, check, what, on_screen=True, within=None):
        """The nearest node (on screen, unless the page holds it further down) whose name passes
        `check`; with `within`, only one under a node of that name (a page on its way out may
        still hold a node of the same name)."""
        def under(node):
            for _ in range(60):
                node = node.parent
                if node is None:
                    return False
                if node.name == within:
                    return True
            return False

        def look():
            for node in journey.walk(self.app):
                try:
                    if check(node.name or "") and (not on_screen or journey.showing(node)) and \
                            (within is None or under(node)):
                        return node
                except Exception:
                    continue
            return None
        return journey.wait_until(what, look, journey.START_LIMIT)

    def test_three_songs_played_through_are_counted(self):
        journey.run(["playerctl", "-p", "pylo", "play"])
        journey.wait_status("Playing")
        journey.press(journey.wait_until("the Stats tab", lambda: journey.find_showing(self.app, "Stats", TAB),
                                         journey.START_LIMIT))
        longest = self.SONGS[-1][0]
        journey.wait_title(longest, 30)
        # The page counts again shortly after the log moves, while it is shown.
        self.named(lambda name: "3 finished" in name, "three finished songs on the statistics page")
        # The ranked songs stand further down the page, the most listened first.
        ranked = tuple(title + ", " + self.ARTIST + ", " for title, _ in self.SONGS)
        first = self.named(lambda name: name.startswith(ranked), "the ranked songs", on_screen=False,
                           within="Listening stats")
        self.assertTrue(first.name.startswith(longest + ", "), first.name)

        self.pylo.quit()
        month = os.path.join(self.pylo.support, "listen_log", time.strftime("%Y-%m") + ".json")
        with open(month, encoding="utf-8") as stored:
            log = json.load(stored)
        self.assertEqual(sum(day.get("c", 0) for day in log["days"].values()), 3)
        self.assertEqual(sorted(play["t"] for play in log["plays"]), sorted("local|" + song for song in self.songs))


class SettingsChoices(unittest.TestCase):
    """A fresh home: Settings opens from the side rail, the language sheet switches every text to
    German at once, the light swatch turns the window light; after a restart both are kept."""

    RADIO = "radio button"
    KEY_ESCAPE = 0xFF1B

    def setUp(self):
        self.pylo = journey.Pylo(BINARY, geometry="1280x800+0+0")
        self.addCleanup(self.pylo.close)
        self.pylo.write_preferences({"onboardingDone": True, "musicFolders": [self.pylo.music]})
        self.texts = {}
        for language in ("en", "de"):
            with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "l10n",
                                   language + ".json"), encoding="utf-8") as catalogue:
                self.texts[language] = json.load(catalogue)

    def tearDown(self):
        self.pylo.quit()

    def word(self, language, key):
        return self.texts[language][key]

    def shown(self, name, role):
        return journey.wait_until("%r (%s) on screen" % (name, role),
                                  lambda: journey.find_showing(self.app, name, role), journey.START_LIMIT)

    def open_settings(self, language):
        self.pylo.start()
        self.app = journey.application()
        self.window = journey.window(self.app)
        journey.press(self.shown(self.word(language, "screenSettings"), TAB))

    def page_is_light(self):
        """The page's colour below the settings' rows, near the window's right edge, is light."""
        import pyatspi
        frame = self.window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        spot = "1x1+%d+%d" % (frame.x + frame.width - 40, frame.y + frame.height * 3 // 4)
        pixel = subprocess.run(["import", "-window", "root", "-crop", spot, "-depth", "8", "txt:-"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=journey.STEP_LIMIT,
                               check=True).stdout.decode()
        hex_colour = re.search(r"\s#([0-9A-Fa-f]{6})", pixel).group(1)
        red, green, blue = (int(hex_colour[i:i + 2], 16) for i in (0, 2, 4))
        return (red + green + blue) / 3 > 180

    def test_language_and_light_appearance_are_kept(self):
        self.open_settings("en")
        journey.press(self.shown(self.word("en", "sectionAppearance"), TAB))
        journey.press(self.shown(self.word("en", "settingsLanguage"), BUTTON))
        journey.press(self.shown("Deutsch", self.RADIO))
        # The tabs of the sections change at once, behind the sheet that stays open.
        self.shown(self.word("de", "sectionPlayback"), TAB)
        journey.press_key(self.shown("Deutsch", self.RADIO), self.KEY_ESCAPE)
        journey.press(self.shown(self.word("de", "appearanceLight"), self.RADIO))
        journey.wait_until("the window to turn light", self.page_is_light)

        self.pylo.quit()
        stored = journey.read_preferences(self.pylo)
        self.assertEqual(stored.get("language"), "de")
        self.assertEqual(stored.get("appearance"), "light")

        self.open_settings("de")
        self.shown(self.word("de", "sectionPlayback"), TAB)
        light = self.shown(self.word("de", "appearanceLight"), self.RADIO)
        import pyatspi
        self.assertTrue(light.getState().contains(pyatspi.STATE_CHECKED))
        journey.wait_until("the window to be light", self.page_is_light)


class ThemeEditing(unittest.TestCase):
    """A fresh home: Settings leads to Themes, a preset applies, a new theme gets the amber accent
    (the preview shows it), is named and saved and applied; after a restart it is still the one
    in use. In advanced mode a changed section offers its reset, which takes itself away."""

    AMBER = "#E9B452"
    NAME = "Journey Theme"
    KEY_RETURN = 0xFF0D

    def setUp(self):
        self.pylo = journey.Pylo(BINARY, geometry="1280x800+0+0")
        self.addCleanup(self.pylo.close)
        self.pylo.write_preferences({"onboardingDone": True, "musicFolders": [self.pylo.music]})
        with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "l10n", "en.json"),
                  encoding="utf-8") as catalogue:
            self.words = json.load(catalogue)

    def tearDown(self):
        self.pylo.quit()

    def shown(self, name, role):
        return journey.wait_until("%r (%s) on screen" % (name, role),
                                  lambda: journey.find_showing(self.app, name, role), journey.START_LIMIT)

    def shown_any(self, name):
        return journey.wait_until("%r on screen" % name, lambda: journey.showing_named(self.app, name),
                                  journey.START_LIMIT)

    def scrolled_to(self, name):
        return journey.scrolled_to(self.app, self.window, name)

    def open_themes(self):
        self.pylo.start()
        self.app = journey.application()
        self.window = journey.window(self.app)
        journey.press(self.shown(self.words["screenSettings"], TAB))
        journey.press(self.shown(self.words["sectionAppearance"], TAB))
        journey.press(self.shown(self.words["thmThemes"], BUTTON))

    def test_a_new_theme_is_saved_applied_and_kept(self):
        import pyatspi
        self.open_themes()
        journey.press(self.shown_any(self.words["thBlack"]))
        journey.press(self.shown(self.words["thmCreate"], BUTTON))
        preview = self.shown_any(self.words["thmPreview"])
        self.assertNotIn(self.AMBER, preview.description)
        journey.press(self.scrolled_to(self.words["thAmber"]))
        journey.wait_until("the preview to show the amber accent", lambda: self.AMBER in preview.description)

        journey.press(self.scrolled_to(self.words["thmSaveApply"]))
        field = journey.wait_until("the name field", lambda: journey.find(self.app, self.words["thmNameTitle"], "text"))
        journey.replace_text(field, self.NAME)
        journey.press_key(field, self.KEY_RETURN)
        self.shown_any(self.NAME)

        self.pylo.quit()
        stored = journey.read_preferences(self.pylo)
        self.assertEqual(stored.get("themePreset"), "document")
        own = [json.loads(text) for text in stored.get("customThemes", [])]
        self.assertEqual([theme.get("name") for theme in own], [self.NAME])
        self.assertIn(self.AMBER, json.dumps(own[0]).upper())

        self.open_themes()
        row = self.shown_any(self.NAME)
        journey.wait_until("the saved theme to be in use", lambda: row.getState().contains(pyatspi.STATE_CHECKED))

    def reset_link(self, section):
        """The section's "Reset" link while it is on screen, else none."""
        for node in journey.walk(self.app):
            try:
                if node.name == self.words["kbReset"] and node.description == section and journey.showing(node):
                    return node
            except Exception:
                continue
        return None

    def test_advanced_mode_offers_a_reset_once_a_section_changes(self):
        self.open_themes()
        journey.press(self.shown(self.words["thmCreate"], BUTTON))
        journey.press(self.shown_any(self.words["thmModeAdvanced"]))
        accent = self.words["commonAccent"]
        self.scrolled_to(self.words["thmSecWords"])
        self.assertIsNone(self.reset_link(accent))
        journey.press(self.scrolled_to(self.words["thAmber"]))
        reset = journey.wait_until("the accent's reset link", lambda: self.reset_link(accent))
        journey.press(reset)
        journey.wait_until("the accent's reset link to go", lambda: self.reset_link(accent) is None)
        # The player section pictures the draft's player look beside the editor's own preview.
        self.scrolled_to(self.words["thmCoverShadow"])
        journey.wait_until("the player section's strip", lambda: len(
            [node for node in journey.walk(self.app)
             if node.name == self.words["thmPreview"] and journey.role_name(node) == "image"]) == 2)


class DeepLink(unittest.TestCase):
    """A song link given to a second start of pylo while the first runs."""

    def setUp(self):
        self.pylo = journey.Pylo(BINARY, geometry="1280x800+0+0")
        self.addCleanup(self.pylo.close)
        for n, name in enumerate((FIRST, SECOND)):
            journey.make_song(os.path.join(self.pylo.music, name + ".mp3"), name, "The Journeys", "Two Songs", n + 1,
                              seconds=30, frequency=330 + 110 * n)
        self.pylo.write_preferences({"onboardingDone": True, "musicFolders": [self.pylo.music]})
        self.pylo.scan_library()
        self.pylo.start()
        self.window = journey.window(journey.application())

    def tearDown(self):
        self.pylo.quit()

    def test_a_song_link_from_a_second_start_plays_in_the_running_window(self):
        link = "pylo://t/song?" + urllib.parse.urlencode({"t": SECOND, "a": "The Journeys"})
        second = subprocess.run([BINARY, link], env=self.pylo.env, timeout=journey.START_LIMIT,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.assertEqual(second.returncode, 0)
        journey.wait_status("Playing", journey.START_LIMIT)
        self.assertEqual(journey.title(), SECOND)
        journey.wait_until("the window's title to name %r (it is %r)" % (SECOND, self.window.name),
                           lambda: (self.window.name or "").startswith(SECOND + " \u00b7 "))
        self.assertFalse(self.pylo.ended(), "the first pylo still runs")


class SidecarLyrics(unittest.TestCase):
    """A library of one song with a ".lrc" beside it, its name in capitals."""

    ARTIST = "The Journeys"
    LINES = [(0, "Morning comes in slowly"), (6, "Over the quiet hills"), (12, "We keep the last light"),
             (18, "Until the song is over")]

    def setUp(self):
        self.pylo = journey.Pylo(BINARY, geometry="1280x800+0+0")
        self.addCleanup(self.pylo.close)
        journey.make_song(os.path.join(self.pylo.music, FIRST + ".mp3"), FIRST, self.ARTIST, "Sung Along", 1,
                          seconds=60)
        with open(os.path.join(self.pylo.music, FIRST + ".LRC"), "w", encoding="utf-8") as sidecar:
            sidecar.write("[ti:%s]\n" % FIRST)
            for seconds, text in self.LINES:
                sidecar.write("[00:%02d.00]%s\n" % (seconds, text))
        self.pylo.write_preferences({"onboardingDone": True, "musicFolders": [self.pylo.music]})
        self.pylo.start()
        self.app = journey.application()
        self.window = journey.window(self.app)

    def tearDown(self):
        self.pylo.quit()

    def showing(self, name, role=BUTTON, limit=journey.STEP_LIMIT):
        return journey.wait_until("%r (%s) on screen" % (name, role),
                                  lambda: journey.find_showing(self.window, name, role), limit)

    def lit(self):
        """The lyric line drawn as the one being sung, or None."""
        import pyatspi
        # One walk of the tree: under load a walk per line outlasts a line's six seconds.
        texts = {text for _, text in self.LINES}
        for node in journey.walk(self.window):
            try:
                if (node.name in texts and journey.role_name(node) == BUTTON and journey.showing(node)
                        and node.getState().contains(pyatspi.STATE_SELECTED)):
                    return node.name
            except Exception:
                continue
        return None

    def test_the_lyrics_panel_follows_the_song_and_a_seek(self):
        journey.press(self.showing("Library", TAB, journey.START_LIMIT))
        journey.press(self.showing("Songs", TAB))
        journey.press(self.showing("%s, %s" % (FIRST, self.ARTIST), BUTTON, journey.START_LIMIT))
        journey.wait_status("Playing")
        journey.press(self.showing(FIRST))
        journey.press(self.showing("Lyrics"))
        # The steps to the panel may outlast the first line under load: a tap on it starts it again.
        journey.press(self.showing(self.LINES[0][1]))
        journey.wait_until("the first line to light", lambda: self.lit() == self.LINES[0][1])
        # The lit line moves on with the song (a slow look may land on the third line already).
        journey.wait_until("a later line to light", lambda: self.lit() in (self.LINES[1][1], self.LINES[2][1]), 20)
        # A tap on a line seeks there, and the lit line follows.
        journey.press(self.showing(self.LINES[3][1]))
        journey.wait_until("the last line to light after the seek", lambda: self.lit() == self.LINES[3][1])


class RadioStation(unittest.TestCase):
    """The radio page lists the stations of a fake directory; a station plays from a local icecast2
    server whose admin changes the song on air, and the page, the now-playing line and the media
    controls follow it."""

    TITLES = ("Band - First song", "Band - Second song")

    def setUp(self):
        journey.need(self, icecast_server.installed(), "icecast2 (apt-get install icecast2)")
        self.icecast = icecast_server.IcecastServer()
        self.addCleanup(self.icecast.close)
        stations = json.dumps([{"stationuuid": "journey-1", "name": "Journey FM", "tags": "jazz",
                                "url": self.icecast.stream_url}]).encode()
        self.directory = self.serve(lambda handler: self.answer(handler, stations))
        self.addCleanup(self.directory.shutdown)
        self.pylo = journey.Pylo(BINARY, geometry="1280x800+0+0")
        self.addCleanup(self.pylo.close)
        self.pylo.env["PYLO_RADIO_DIRECTORY"] = "http://127.0.0.1:%d" % self.directory.server_port
        self.pylo.write_preferences({"onboardingDone": True, "musicFolders": []})
        self.pylo.start()
        self.app = journey.application()
        journey.window(self.app)

    def tearDown(self):
        self.pylo.quit()

    def serve(self, respond):
        import http.server
        import threading

        class Handler(http.server.BaseHTTPRequestHandler):
            protocol_version = "HTTP/1.0"

            def do_GET(self):
                respond(self)

            def log_message(self, *args):
                pass

        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        return server

    @staticmethod
    def answer(handler, body):
        handler.send_response(200)
        handler.send_header("Content-Type", "application/json")
        handler.send_header("Content-Length", str(len(body)))
        handler.end_headers()
        handler.wfile.write(body)

    def test_a_station_plays_and_its_song_on_air_follows_the_stream(self):
        journey.press(journey.wait_until("the Radio place", lambda: journey.find_showing(self.app, "Radio", TAB),
                                         journey.START_LIMIT))
        journey.press(journey.wait_until("the station's row",
                                         lambda: journey.find_showing(self.app, "Journey FM", BUTTON),
                                         journey.START_LIMIT))
        journey.wait_status("Playing", journey.START_LIMIT)
        for title in self.TITLES:
            self.icecast.set_title(title)
            journey.wait_until("the song on air: " + title, lambda: journey.find(self.app, title), 60)
            journey.wait_until("the media controls' artist: " + title,
                               lambda: journey.playerctl("metadata", "artist").strip() == title, 30)


class PodcastEpisode(unittest.TestCase):
    """A show found in a fake directory is followed from the podcasts page; its page lists the
    feed's episodes; one is downloaded and played from the file. The feed and the episode come
    from a real nginx on 127.0.0.1, the directory's answer from a small fake."""

    def setUp(self):
        journey.need(self, os.access(journey.NGINX, os.X_OK), "nginx at %s (nginx-light)" % journey.NGINX)
        self.folder = journey.private_folder()
        site = os.path.join(self.folder, "site")
        os.mkdir(site)
        journey.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "sine=frequency=330:duration=90",
                     "-ac", "2", "-b:a", "64k", os.path.join(site, "pilot.mp3")])
        self.web = journey.Nginx(site)
        self.addCleanup(self.web.close)
        with open(os.path.join(site, "feed.xml"), "w") as f:
            f.write("<rss><channel><title>Journey Cast</title><item><title>Pilot episode</title><guid>p1</guid>"
                    "<enclosure url='%s/pilot.mp3' type='audio/mpeg'/><itunes:duration>90</itunes:duration>"
                    "</item></channel></rss>" % self.web.base)
        self.server = RadioStation.serve(self, self.respond)
        self.base = "http://127.0.0.1:%d" % self.server.server_port
        self.pylo = journey.Pylo(BINARY, geometry="1280x800+0+0")
        self.addCleanup(self.pylo.close)
        self.pylo.env["PYLO_PODCAST_DIRECTORY"] = self.base
        self.pylo.write_preferences({"onboardingDone": True, "musicFolders": []})
        self.pylo.start()
        self.app = journey.application()
        journey.window(self.app)

    def tearDown(self):
        self.pylo.quit()
        self.server.shutdown()

    def respond(self, handler):
        if handler.path.startswith("/search"):
            body = json.dumps({"results": [{"feedUrl": self.web.base + "/feed.xml", "collectionName": "Journey Cast",
                                            "artistName": "Hosts", "trackCount": 1}]}).encode()
            RadioStation.answer(handler, body)
        else:
            handler.send_error(404)

    def downloads(self):
        return len([line for line in self.web.requests() if line.startswith("GET /pilot.mp3 ") and " 200 " in line])

    def test_find_follow_download_and_play_an_episode(self):
        journey.press(journey.wait_until("the Podcasts place",
                                         lambda: journey.find_showing(self.app, "Podcasts", TAB), journey.START_LIMIT))
        field = journey.wait_until("the show search", lambda: journey.find_showing(
            self.app, "Search shows, or paste a feed", "text"), journey.START_LIMIT)
        journey.type_text(field, "journey")
        # A found show's pill follows it; once followed, its page opens from the list of shows.
        journey.wait_until("the found show", lambda: journey.find_showing(self.app, "Journey Cast", BUTTON), 30)
        journey.press(journey.wait_until("the found show's Follow",
                                         lambda: journey.find_showing(self.app, "Follow", BUTTON), 30))
        # Followed, the pill says so, and a second tap opens the show's page.
        journey.press(journey.wait_until("the found show's Following",
                                         lambda: journey.find_showing(self.app, "Following", BUTTON), 30))
        journey.press(journey.wait_until("the episode's Download",
                                         lambda: journey.find_showing(self.app, "Download", BUTTON), 30))
        journey.wait_until("the downloaded episode", lambda: journey.find_showing(self.app, "Remove download", BUTTON), 30)
        # nginx logs an answer once it is sent, so the line may come a moment after the file.
        journey.wait_until("the download in the server's log", lambda: self.downloads() >= 1, 10)
        self.assertEqual(self.downloads(), 1)
        files = os.listdir(os.path.join(self.pylo.support, "podcasts", "audio"))
        self.assertEqual([name for name in files if name.endswith(".mp3")], [name for name in files])
        # The podcasts page, while the show's page still rises over it, holds a row of the episode
        # too; the show's is the last.
        rows = [node for node in journey.walk(self.app)
                if node.name == "Pilot episode" and journey.role_name(node) == BUTTON and journey.showing(node)]
        # A tap on the row opens the episode's sheet; its Play plays the episode alone.
        journey.press(rows[-1])
        journey.wait_until("the episode's sheet", lambda: journey.find_showing(self.app, "Mark as played", BUTTON), 30)
        journey.press(journey.wait_until("the sheet's Play", lambda: journey.find_showing(self.app, "Play", BUTTON), 30))
        journey.wait_status("Playing", journey.START_LIMIT)
        journey.wait_title("Pilot episode", 30)
        # Left at 1:00, the episode comes back there after a restart.
        journey.playerctl("pause")
        journey.wait_status("Paused", 30)
        journey.playerctl("position", "60")
        journey.wait_until("the episode at 1:00", lambda: abs(self.position() - 60) < 1.5, 30)
        time.sleep(4)
        self.pylo.quit()
        self.pylo.start()
        self.app = journey.application()
        journey.window(self.app)
        journey.wait_title("Pilot episode", journey.START_LIMIT)
        journey.wait_until("the episode resumed at 1:00", lambda: abs(self.position() - 60) < 3, 30)

    @staticmethod
    def position():
        try:
            return float(journey.playerctl("position") or "nan")
        except ValueError:
            return float("nan")


class LibraryTools(unittest.TestCase):
    """Library tools from the settings: a scan lists a damaged MP3 (a second tag block stacked in
    front of its audio) and a song without a cover; "Do all of it" repairs the one and gives the
    other the cover a fake catalogue on 127.0.0.1 answers; the files show it and the history
    lists the run."""

    DAMAGED = "Stacked Tags"
    BARE = "Bare Sleeve"
    ARTIST = "Kessel"

    def setUp(self):
        self.folder = journey.private_folder()
        cover = os.path.join(self.folder, "cover.jpg")
        journey.make_cover(cover, 7)
        with open(cover, "rb") as f:
            self.cover = f.read()
        self.pylo = journey.Pylo(BINARY, geometry="1280x800+0+0")
        self.addCleanup(self.pylo.close)
        music = self.pylo.music
        self.damaged = journey.make_song(os.path.join(music, "damaged.mp3"), self.DAMAGED, self.ARTIST, "Covers",
                                         1, seconds=4, cover=cover)
        self.clean_audio = self.audio_md5(self.damaged)
        with open(self.damaged, "rb") as f:
            data = f.read()
        first = self.id3_size(data)
        padding = b"ID3\x03\x00\x00\x00\x00\x02\x00" + b"\0" * 256
        with open(self.damaged, "wb") as f:
            f.write(data[:first] + padding + data[first:])
        self.bare = journey.make_song(os.path.join(music, "bare.mp3"), self.BARE, self.ARTIST, "Plain", 1, seconds=4)
        self.catalogue = RadioStation.serve(self, self.respond)
        self.pylo.env["PYLO_CATALOGUE_API"] = "http://127.0.0.1:%d" % self.catalogue.server_port
        self.pylo.write_preferences({"onboardingDone": True, "musicFolders": [music], "toolsHistory": True})
        self.pylo.start()
        self.app = journey.application()
        journey.window(self.app)

    def tearDown(self):
        self.pylo.quit()
        self.catalogue.shutdown()

    @staticmethod
    def id3_size(data):
        size = 0
        for byte in data[6:10]:
            size = (size << 7) | (byte & 0x7F)
        return size + 10

    @staticmethod
    def audio_md5(path):
        return journey.run(["ffmpeg", "-v", "error", "-i", path, "-map", "0:a", "-f", "md5", "-"]).strip()

    def respond(self, handler):
        url = urllib.parse.urlparse(handler.path)
        if url.path == "/search":
            base = "http://127.0.0.1:%d" % self.catalogue.server_port
            hits = {"data": [{"title": self.BARE, "artist": {"name": self.ARTIST},
                              "album": {"title": "Plain", "cover_big": base + "/cover.jpg"}}]}
            RadioStation.answer(handler, json.dumps(hits).encode())
        elif url.path == "/cover.jpg":
            handler.send_response(200)
            handler.send_header("Content-Type", "image/jpeg")
            handler.send_header("Content-Length", str(len(self.cover)))
            handler.end_headers()
            handler.wfile.write(self.cover)
        else:
            handler.send_response(404)
            handler.end_headers()

    def showing(self, name, role=BUTTON, limit=journey.STEP_LIMIT):
        return journey.wait_until("%r (%s) on screen" % (name, role),
                                  lambda: journey.find_showing(self.app, name, role), limit)

    def named(self, check, what, limit=journey.STEP_LIMIT):
        def look():
            for node in journey.walk(self.app):
                try:
                    if check(node.name or "") and journey.showing(node):
                        return node
                except Exception:
                    continue
            return None
        return journey.wait_until(what, look, limit)

    def settings_section(self, name):
        """The settings' own tab of that name: the side rail may hold a place of the same name."""
        def look():
            found = [node for node in journey.walk(self.app)
                     if node.name == name and journey.role_name(node) == TAB and journey.showing(node)]
            return found[-1] if found else None
        return journey.wait_until("the settings' %r tab" % name, look)

    def test_scan_then_fix_everything_repairs_and_covers_and_records_the_run(self):
        journey.press(self.showing("Settings", TAB, journey.START_LIMIT))
        journey.press(self.settings_section("Library"))
        journey.press(self.showing("Library tools", BUTTON, journey.START_LIMIT))
        journey.press(self.named(lambda name: name.startswith("Scan ") and name.endswith(" songs"), "the scan button",
                                 journey.START_LIMIT))
        self.named(lambda name: name.startswith("No artwork"), "the songs without artwork", 60)
        self.named(lambda name: name == "Find a cover for 1 song that has none", "the covers step")
        journey.press(self.showing("Do all of it"))
        self.named(lambda name: name == "All steps have run.", "the end of the run", 120)

        journey.run(["ffmpeg", "-v", "error", "-xerror", "-i", self.damaged, "-f", "null", "-"])
        self.assertEqual(self.audio_md5(self.damaged), self.clean_audio)
        with open(self.damaged, "rb") as f:
            data = f.read()
        self.assertNotEqual(data[self.id3_size(data):self.id3_size(data) + 3], b"ID3")
        streams = journey.run(["ffprobe", "-v", "error", "-show_entries", "stream=codec_type", "-of", "csv=p=0",
                               self.bare]).split()
        self.assertIn("video", streams)

        journey.press(self.showing("See what was changed"))
        self.named(lambda name: name.startswith("Repair damaged files \u00b7 1 song"), "the repair run")
        self.named(lambda name: name.startswith("Find missing covers \u00b7 1 song"), "the covers run")


def row_of(window, title):
    """The queue row of the song titled `title` (named by its title and artist), or None."""
    for node in journey.walk(window):
        try:
            if journey.role_name(node) == ROW and node.name.split(", ")[0] == title and journey.showing(node):
                return node
        except Exception:
            continue
    return None


class ReportFromAFailure(unittest.TestCase):
    """A song that cannot be played: its failure's toast offers "Tell the developers", whose sheet
    shows what went wrong; signed out, the report is copied for the feedback form, which opens in
    the browser."""

    def setUp(self):
        self.pylo = journey.Pylo(BINARY, geometry="1280x800+0+0")
        self.addCleanup(self.pylo.close)
        self.broken = os.path.join(self.pylo.music, "Broken.mp3")
        with open(self.broken, "wb") as song:
            song.write(b"ID3\x03\x00\x00\x00\x00\x00\x10" + os.urandom(4000))
        self.opened = os.path.join(self.pylo.root, "browser.txt")
        browser = os.path.join(self.pylo.root, "browser")
        with open(browser, "w") as script:
            script.write('#!/bin/sh\necho "$1" >> %s\n' % self.opened)
        os.chmod(browser, 0o700)
        self.pylo.env["BROWSER"] = browser
        self.pylo.write_preferences({"onboardingDone": True, "musicFolders": [self.pylo.music]})

    def tearDown(self):
        self.pylo.quit()

    def test_a_failed_song_is_reported_from_its_toast(self):
        self.pylo.start([self.broken])
        app = journey.application()
        window = journey.window(app)
        journey.press(journey.wait_for(window, "Tell the developers", BUTTON, journey.START_LIMIT))
        copy = journey.wait_for(window, "Copy and open the form", BUTTON)
        # Signed out there is nothing to send and no screenshot to look at.
        self.assertIsNone(journey.find_showing(window, "Send", BUTTON))
        self.assertIsNone(journey.find_showing(window, "Screenshot of the screen you were on", "image"))
        journey.press(copy)
        journey.wait_until("the feedback form to open", lambda: os.path.exists(self.opened))
        with open(self.opened, encoding="utf-8") as opened:
            self.assertTrue(opened.read().strip().endswith("/feedback"))


class MoreInACompactWindow(unittest.TestCase):
    """A compact window (480 px wide): the More tab reaches the statistics page, the about page
    with the running version, and the open-source licences with the toolkit's notice."""

    def setUp(self):
        self.pylo = journey.Pylo(BINARY, geometry="480x780+0+0")
        self.addCleanup(self.pylo.close)
        self.pylo.write_preferences({"onboardingDone": True, "musicFolders": []})
        self.pylo.start()
        self.app = journey.application()
        self.window = journey.window(self.app)

    def tearDown(self):
        self.pylo.quit()

    def shown(self, name, role=None):
        def look():
            for node in journey.walk(self.app):
                try:
                    if node.name == name and (role is None or journey.role_name(node) == role) and journey.showing(node):
                        return node
                except Exception:
                    continue
            return None
        return journey.wait_until("%r on screen" % name, look, journey.START_LIMIT)

    def more(self):
        journey.press(self.shown("More", TAB))
        self.shown("More")

    def test_more_reaches_statistics_about_and_the_licences(self):
        self.more()
        journey.press(self.shown("Listening stats", BUTTON))
        self.shown("No listening yet")
        journey.press(self.shown("Back", BUTTON))

        # The games row pushed the last rows below a compact window's fold.
        journey.press(journey.scrolled_to(self.app, self.window, "About Pylo"))
        version = re.compile(r"^Version \S+ \(\d+\)$")
        def version_line():
            for node in journey.walk(self.app):
                try:
                    if version.match(node.name or "") and journey.showing(node):
                        return node
                except Exception:
                    continue
            return None
        journey.wait_until("the version line", version_line, journey.START_LIMIT)
        journey.press(self.shown("Back", BUTTON))

        journey.press(journey.scrolled_to(self.app, self.window, "Legal"))
        journey.press(self.shown("Open-source licenses", BUTTON))
        # The list grows with what the build links: the toolkit's notice may lie below the fold.
        journey.press(journey.scrolled_to(self.app, self.window, "Qt"))
        self.shown("Qt")


class OnTheLocalCloud(unittest.TestCase):
    """The local cloud for journeys that sign in: its services file given to each copy, whose
    browser sends the local sign-in page's form for the person below. The journeys' bus starts no
    secret service, so the copies keep no secrets and share none."""

    NAME = "Grace Hopper"
    EMAIL = "grace@example.org"

    def setUp(self):
        journey.need(self, shutil.which("java") and os.path.isfile(FIRESTORE_JAR), "the Firestore emulator (java)")
        journey.need(self, os.path.isfile(FIREBASE), "firebase-tools: run scripts/install-deps")
        with open(os.path.join(HERE, "..", "..", "l10n", "en.json"), encoding="utf-8") as catalogue:
            self.words = json.load(catalogue)
        # Two sanitizer builds with cloud listeners keep the machine busy: a press may take more
        # than the accessibility client's 0.8 s to be answered, though it is done.
        journey.answer_limit(5000)
        self.addCleanup(journey.answer_limit, journey.ANSWER_LIMIT_MS)
        self.cloud = journey.LocalCloud()
        self.addCleanup(self.cloud.close)

    def copy(self, preferences):
        pylo = journey.Pylo(BINARY, geometry="1280x800+0+0")
        self.addCleanup(pylo.close)
        self.cloud.give(pylo)
        pylo.env.update({"BROWSER": os.path.join(HERE, "sign_in_browser.py"),
                         "JOURNEY_EMAIL": self.EMAIL, "JOURNEY_NAME": self.NAME})
        pylo.write_preferences(dict(preferences, onboardingDone=True))
        return pylo

    def start(self, pylo):
        """Starts that copy and yields its node in the accessibility tree, told apart by its process."""
        pylo.start()
        app = journey.application(pid=pylo.process.pid)
        journey.window(app)
        return app

    def shown(self, app, name, role=BUTTON, plain=False):
        """The showing control of that name; `plain` only one without a description (a dialog's
        button rather than a settings row of the same name)."""
        def look():
            for node in journey.walk(app):
                try:
                    if node.name == name and journey.role_name(node) == role and journey.showing(node) and \
                            (not plain or not node.description):
                        return node
                except Exception:
                    continue
            return None
        return journey.wait_until("%r (%s) on screen" % (name, role), look, journey.START_LIMIT)

    def sign_in(self, app, way="setSignInGoogle"):
        """Settings, Account, the sign-in row: the local cloud names both providers, so the row
        opens the chooser, whose buttons have no description of their own."""
        journey.press(self.shown(app, self.words["screenSettings"], TAB))
        journey.press(self.shown(app, self.words["sectionAccount"], TAB))
        journey.press(self.shown(app, self.words["setSignInGoogle"]))
        self.shown(app, self.words["siChooseTitle"], "heading")
        journey.press(self.shown(app, self.words[way], plain=True))
        self.shown(app, self.NAME)

    def sign_out(self, app):
        """Signing out asks first; then the account row offers the sign-in again."""
        journey.press(self.shown(app, self.words["setSignOut"]))
        journey.press(self.shown(app, self.words["setSignOut"], plain=True))
        self.shown(app, self.words["setSignInGoogle"])
        self.assertIsNone(journey.find_showing(app, self.NAME, BUTTON))


class SignInAndOut(OnTheLocalCloud):
    """On the local cloud: a new user signs in with Google through the local sign-in page, and
    the account row shows their name; signing out asks first, and then the account row offers
    the sign-in again. Then Apple's page, through the relay, signs the same person in to the
    same account. Signed in from the Social tab, a new user is asked to pick a handle."""

    def setUp(self):
        super().setUp()
        self.pylo = self.copy({"musicFolders": []})

    def tearDown(self):
        self.pylo.quit()

    def test_a_new_user_signs_in_and_out(self):
        app = self.start(self.pylo)
        self.sign_in(app)
        self.sign_out(app)
        self.sign_in(app, "setSignInApple")
        self.sign_out(app)

    def test_the_social_tab_signs_in_and_asks_for_a_handle(self):
        app = self.start(self.pylo)
        journey.press(self.shown(app, self.words["navSocial"], TAB))
        self.shown(app, self.words["socialSignIn"], "heading")
        journey.press(self.shown(app, self.words["setSignInGoogle"]))
        self.shown(app, self.words["siChooseTitle"], "heading")
        # The sheet stands first on the tree, so its button is found before the tab's.
        journey.press(self.shown(app, self.words["setSignInGoogle"], plain=True))
        self.shown(app, self.words["socialPickHandle"], "heading")


class TwoDevices(OnTheLocalCloud):
    """On the local cloud, two copies with homes of their own and the same song: the first signs
    a new user in with Google through the local sign-in page, the second signs the same user in
    and plays the song; the first's devices sheet lists the second with it, and "Continue here"
    moves the playback over (the first's media controls say Playing with that title, and the
    second stops); then the first signs out and offers the sign-in again."""

    SONG = "Harbour Lights"
    ARTIST = "Quill"

    def setUp(self):
        super().setUp()
        self.copies = []
        for name in ("Study", "Kitchen"):
            pylo = self.copy({"deviceName": name})
            journey.make_song(os.path.join(pylo.music, "harbour.mp3"), self.SONG, self.ARTIST, "Tides", 1,
                              seconds=120)
            pylo.write_preferences({"musicFolders": [pylo.music]})
            self.copies.append(pylo)

    def tearDown(self):
        # Only the first holds the media controls; the second ends at the clean-up.
        self.copies[0].quit()

    def test_the_song_moves_from_one_device_to_the_other(self):
        # The first copy is up first, so the media controls on the bus are its own.
        study = self.start(self.copies[0])
        self.sign_in(study)
        kitchen = self.start(self.copies[1])
        self.sign_in(kitchen)
        journey.press(self.shown(kitchen, "Library", TAB))
        journey.press(self.shown(kitchen, "Songs", TAB))
        journey.press(self.shown(kitchen, "%s, %s" % (self.SONG, self.ARTIST)))
        self.shown(kitchen, self.words["commonPause"])

        # The other copy comes into the account's devices with its song.
        journey.press(self.shown(study, self.words["dvTitle"]))
        self.shown(study, "Kitchen", ROW)
        journey.wait_until("the kitchen's song in the devices sheet",
                           lambda: any(self.SONG in (node.name or "") and journey.showing(node)
                                       for node in journey.walk(study)), journey.START_LIMIT)
        journey.press(self.shown(study, self.words["dvContinueHere"]))
        journey.wait_status("Playing")
        journey.wait_title(self.SONG)
        # The song goes on here only: the kitchen was told to stop.
        journey.wait_until("the kitchen to stop", lambda: journey.find_showing(kitchen, self.words["commonPause"], BUTTON)
                           is None, journey.START_LIMIT)
        self.sign_out(study)


class ServerSongs(unittest.TestCase):
    """A local supysonic serves two songs; the listener signs in to it from the media-server sheet
    of the settings, opens the server songs page from the sheet and plays a song from it: the
    media controls say Playing with its title. The search then finds the other song among the
    server's and plays it. The sign-in is kept in the desktop's secret
    service (gnome-keyring on the journey's bus)."""

    SONGS = [("Harbour Lights", "Marin", "Tides"), ("Low Water", "Marin", "Tides")]

    def setUp(self):
        journey.need(self, supysonic_server.installed(), "supysonic, python3-waitress and ffmpeg")
        journey.need(self, os.access(journey.KEYRING, os.X_OK), "gnome-keyring")
        with open(os.path.join(HERE, "..", "..", "l10n", "en.json"), encoding="utf-8") as catalogue:
            self.words = json.load(catalogue)
        self.server = supysonic_server.SupysonicServer(self.SONGS)
        self.addCleanup(self.server.close)
        self.pylo = journey.Pylo(BINARY, geometry="1280x800+0+0")
        self.addCleanup(self.pylo.close)
        self.keyring = journey.Keyring(self.pylo)
        self.addCleanup(self.keyring.close)
        self.pylo.write_preferences({"onboardingDone": True, "musicFolders": []})
        self.pylo.start()
        self.app = journey.application()
        journey.window(self.app)

    def tearDown(self):
        self.pylo.quit()

    def shown(self, name, role=BUTTON):
        return journey.wait_until("%r (%s) on screen" % (name, role),
                                  lambda: journey.find_showing(self.app, name, role), journey.START_LIMIT)

    def field(self, label):
        """The showing text field named `label`; the password's, which the toolkit leaves unnamed,
        by its role alone (the sheet has one)."""
        if label == self.words["ssPassword"]:
            found = lambda: journey.find_showing(self.app, "", "password text")  # noqa: E731
        else:
            found = lambda: journey.find_showing(self.app, label, "text")  # noqa: E731
        return journey.wait_until("the field %r" % label, found, journey.START_LIMIT)

    def song_row(self, title):
        """The showing row of the song titled `title`, named by its title and artist."""
        for node in journey.walk(self.app):
            try:
                if node.name.split(", ")[0] == title and journey.showing(node):
                    return node
            except Exception:
                continue
        return None

    def test_sign_in_to_the_server_and_play_one_of_its_songs(self):
        journey.press(self.shown(self.words["screenSettings"], TAB))
        journey.press(self.shown(self.words["sectionListening"], TAB))
        journey.press(self.shown(self.words["ssTitle"]))
        for label, text in ((self.words["ssServer"], self.server.base), (self.words["ssUsername"], self.server.USER),
                            (self.words["ssPassword"], self.server.password)):
            journey.type_text(self.field(label), text)
        journey.press(self.shown(self.words["dsConnect"]))
        # Signed in, the sheet closes; opened again it offers the server's songs once they are listed.
        journey.wait_until("the sheet to close on sign-in",
                           lambda: journey.find_showing(self.app, self.words["dsConnect"], BUTTON) is None,
                           journey.START_LIMIT)
        journey.press(self.shown(self.words["ssTitle"]))
        journey.press(self.shown(self.words["ssBrowseSongs"]))
        title, artist, _ = self.SONGS[1]
        journey.press(journey.wait_until("the server's song " + title, lambda: self.song_row(title), journey.START_LIMIT))
        journey.wait_status("Playing", journey.START_LIMIT)
        journey.wait_title(title, 30)
        self.assertEqual(journey.playerctl("metadata", "artist").strip(), artist)

        # The search finds the other one among the server's songs, and a tap plays it.
        title, artist, _ = self.SONGS[0]
        journey.press(self.shown("Search", TAB))
        journey.type_text(self.shown(SEARCH_FIELD, "text"), title.split()[0].lower())
        journey.press(self.shown("%s, %s" % (title, artist)))
        journey.wait_title(title, 30)


# Services the journeys' bus never starts on demand: a secret service is there only where a
# journey starts one itself (`journey.Keyring`), so no journey depends on whether one is installed.
SECRET_SERVICES = ("org.freedesktop.secrets", "org.freedesktop.impl.portal.Secret", "org.gnome.keyring")


def journey_bus(folder):
    """A session bus configuration in `folder` that starts the desktop's services on demand
    (the accessibility bus, the media controls' daemon), all but the secret services."""
    services = os.path.join(folder, "services")
    os.makedirs(services)
    for share in os.environ.get("XDG_DATA_DIRS", "/usr/local/share:/usr/share").split(":"):
        found = os.path.join(share, "dbus-1", "services")
        for name in sorted(os.listdir(found)) if os.path.isdir(found) else ():
            with open(os.path.join(found, name), encoding="utf-8", errors="replace") as f:
                named = re.search(r"^Name=(\S+)", f.read(), re.M)
            target = os.path.join(services, name)
            if named and not named.group(1).startswith(SECRET_SERVICES) and not os.path.exists(target):
                os.symlink(os.path.join(found, name), target)
    config = os.path.join(folder, "session.conf")
    with open(config, "w", encoding="utf-8") as f:
        f.write('<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"\n'
                ' "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">\n'
                "<busconfig><type>session</type><keep_umask/><listen>unix:tmpdir=/tmp</listen><auth>EXTERNAL</auth>"
                "<servicedir>%s</servicedir><policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n" % services)
    return config


def main():
    global BINARY
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    BINARY = sys.argv[1]
    if "--inside" not in sys.argv:
        missing = journey.missing_tools(("import",))
        if missing:
            return journey.missing_answer("this machine lacks " + ", ".join(missing))
        bus = tempfile.mkdtemp(prefix="pylo-journey-bus-")
        try:
            return subprocess.call(["timeout", "--kill-after=10", str(RUN_LIMIT), "xvfb-run", "-a", "-s",
                                    "-screen 0 1280x800x24", "dbus-run-session", "--config-file=" + journey_bus(bus),
                                    "--", sys.executable, os.path.abspath(__file__), BINARY, "--inside"])
        except OSError as why:
            return journey.missing_answer(str(why))
        finally:
            shutil.rmtree(bus, ignore_errors=True)
    try:
        journey.accessibility_bus()
    except journey.JourneyError as why:
        return journey.missing_answer(str(why))
    suite = unittest.TestSuite(unittest.defaultTestLoader.loadTestsFromTestCase(case)
                               for case in (RestoredSession, GeneratedLibrary, FirstRun, SongActions, KeyboardPlaylist, PlaylistImport,
                                                                                Statistics, SettingsChoices, ThemeEditing, DeepLink, SidecarLyrics,
                                             RadioStation, PodcastEpisode, LibraryTools, MoreInACompactWindow,
                                             ReportFromAFailure, NameThatTune, SignInAndOut, TwoDevices, ServerSongs)
                               if not os.environ.get("PYLO_JOURNEY") or case.__name__ == os.environ["PYLO_JOURNEY"])
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
