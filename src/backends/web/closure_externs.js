/**
 * @fileoverview Names the page's glue shares with what is not compiled with
 * it: browser features newer than the compiler's own externs, and the
 * figures that the page and its tests read.
 * @externs
 */
/** @type {number} */ TextMetrics.prototype.fontBoundingBoxAscent;
/** @type {number} */ TextMetrics.prototype.fontBoundingBoxDescent;
/** @type {Function} */ CanvasRenderingContext2D.prototype.roundRect;
/** @type {Function} */ Path2D.prototype.roundRect;
/** @type {Object} */ Navigator.prototype.locks;
var CrosswordShared = {};
CrosswordShared.ifAvailable;
CrosswordShared.taken;
CrosswordShared.drawn;
CrosswordShared.state;
CrosswordShared.asked;
CrosswordShared.done;
/** @type {Function} */ Window.prototype.crosswordStore;
CrosswordShared.copied;
