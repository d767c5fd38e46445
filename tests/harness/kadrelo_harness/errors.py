# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
"""How a driver ends: a failure (exit status 1), a skip (77, ctest's skip code) or an
interruption (a signal or the run's deadline), which the polling loops never catch."""


class Failure(Exception):
    """A check did not hold, or something the check needs did not happen in time."""


class Skip(Exception):
    """A tool the driver needs is missing: the run is reported as skipped."""


class Interrupted(BaseException):
    """SIGINT, SIGTERM, SIGHUP or the run's deadline. A BaseException, so that the waits that
    catch Exception while the program's windows come and go cannot swallow it."""
