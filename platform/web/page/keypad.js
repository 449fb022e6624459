// The judge's keypad on a phone: joins the console with the evening's join code, keeps the token it
// is given, comes back with it after a reload or a lost connection, sends each tap and shows what the
// console shows for the judge.
'use strict';
(() => {
  const TOKEN_KEY = 'jurex-keypad-token';
  const $ = (id) => document.getElementById(id);
  let socket = null;    // the WebSocket, while open or opening
  let seated = false;   // this socket joined or resumed
  let retries = 0;      // reconnections tried since the phone last had its seat
  let retryTimer = 0;
  let displaced = false;  // another tab or window took the seat: no reconnecting from here
  let wakeLock = null;
  let heard = 0;          // when the console was last heard (it speaks every two seconds)
  const SILENCE_MS = 6000;

  function savedToken() {
    try { return localStorage.getItem(TOKEN_KEY); } catch (e) { return null; }
  }
  function saveToken(token) {
    try {
      if (token) localStorage.setItem(TOKEN_KEY, token); else localStorage.removeItem(TOKEN_KEY);
    } catch (e) { /* private browsing: the phone joins again after a reload */ }
  }

  function showJoin(message) {
    $('pad').hidden = true;
    $('join').hidden = false;
    $('join-message').textContent = message || '';
  }
  function showPad() {
    $('join').hidden = true;
    $('pad').hidden = false;
  }
  function showLink() {
    $('link').textContent = seated ? '' : (displaced ? '' : 'Connecting\u2026');
    for (const key of document.querySelectorAll('[data-key]')) key.disabled = !seated;
  }

  // Opens the WebSocket; first is the message to send once it is open (join), else the token resumes.
  function connect(first) {
    if (socket || displaced) return;
    clearTimeout(retryTimer);
    const ws = new WebSocket(`ws://${location.host}/ws`);
    socket = ws;
    ws.onopen = () => {
      const token = savedToken();
      if (first) ws.send(first); else if (token) ws.send('resume ' + token);
    };
    ws.onmessage = (event) => {
      heard = Date.now();
      let answer;
      try { answer = JSON.parse(event.data); } catch (e) { return; }
      onAnswer(ws, answer);
    };
    ws.onclose = () => {
      if (socket !== ws) return;
      socket = null;
      seated = false;
      showLink();
      if (!displaced && savedToken()) reconnectSoon();
    };
  }

  function reconnectSoon() {
    clearTimeout(retryTimer);
    // At once, then a little later each time, never more than three seconds apart.
    const delay = Math.min(3000, retries === 0 ? 0 : 250 * 2 ** Math.min(retries, 4));
    retries += 1;
    retryTimer = setTimeout(() => connect(), delay);
  }

  function onAnswer(ws, answer) {
    switch (answer.t) {
      case 'joined':
        saveToken(answer.token);
        break;
      case 'screen':
        seated = true;
        retries = 0;
        showPad();
        showLink();
        render(answer);
        break;
      case 'flash':
        flash();
        break;
      case 'refused':
        if (answer.why === 'token') {
          saveToken(null);
          ws.close();
          showJoin('This phone must join again: enter the join code.');
        } else if (answer.why === 'wait') {
          showJoin(`Too many wrong codes: wait ${answer.seconds} seconds, then try again.`);
        } else {
          showJoin('Wrong code. Enter the six digits the console shows.');
          $('code').select();
        }
        break;
      case 'removed':
        saveToken(null);
        showJoin('The operator removed this phone. Enter the join code to join again.');
        break;
      case 'taken':
        displaced = true;
        seated = false;
        showLink();
        $('note').className = 'warn';
        $('note').textContent = 'This keypad is now open in another tab or window. Reload to use it here.';
        break;
    }
  }

  function render(s) {
    $('judge').textContent = s.judge ? `Judge ${s.judge}` : (s.operator ? 'Operator keyboard' : `Phone ${s.phone}`);
    const voting = s.phase === 'vote' && s.judge;
    const entry = $('entry');
    entry.textContent = voting ? (s.cast ? 'CAST' : '#'.repeat(s.marks)) : '';
    entry.className = voting && s.cast ? 'cast' : '';
    let note = '';
    if (s.phase === 'setup') {
      if (s.judge) note = 'Keypad assigned';
      else if (s.ask) note = `Keypad setup: Judge ${s.ask}, press any key now`;
      else note = 'Keypad setup: waiting for the operator';
    } else if (!s.judge && !s.operator && s.seat) {
      note = `Judge ${s.seat}'s keypad is missing: Judge ${s.seat}, press any key`;
    } else if (s.phase === 'wait') {
      note = 'Waiting for keypad setup';
    } else if (!s.judge) {
      note = s.operator ? '' : 'Not assigned to a judge';
    } else if (s.phase === 'vote') {
      if (s.cast) note = 'Vote cast';
      else if (s.special) note = `Special vote: IN or OUT`;
      else note = `Picture ${s.picture}: score ${s.low} to ${s.high}${s.point ? ', one decimal' : ''}`;
    } else if (s.phase === 'done') {
      note = 'Vote done';
    } else {
      note = 'Waiting for the vote';
    }
    const warn = voting && s.numlock && !s.cast;
    $('note').className = warn ? 'warn' : '';
    $('note').textContent = warn ? 'A key was lost: type it again' : note;
    const special = s.special && s.phase !== 'setup';
    $('inout').hidden = !special;
    $('digits').hidden = special;
  }

  function flash() {
    // Counted on the page too, so that a flash can be told afterwards (it lasts a moment only).
    document.body.dataset.flashes = String(Number(document.body.dataset.flashes || 0) + 1);
    document.body.classList.add('flash');
    setTimeout(() => document.body.classList.remove('flash'), 150);
    if (navigator.vibrate) navigator.vibrate(60);
  }

  function send(key) {
    if (socket && seated && socket.readyState === WebSocket.OPEN) socket.send('key ' + key);
  }

  function keepAwake() {
    // Where the browser allows it (a secure context: localhost, or the page served over HTTPS).
    if (wakeLock || !('wakeLock' in navigator) || document.visibilityState !== 'visible') return;
    navigator.wakeLock.request('screen').then((lock) => {
      wakeLock = lock;
      lock.addEventListener('release', () => { wakeLock = null; });
    }, () => {});
  }

  // Keys act when touched, not when the finger lifts: as fast as a keypad.
  document.addEventListener('pointerdown', (event) => {
    keepAwake();
    const button = event.target.closest('button[data-key]');
    if (!button || button.disabled) return;
    event.preventDefault();
    button.classList.add('down');
    setTimeout(() => button.classList.remove('down'), 120);
    send(button.dataset.key);
  });
  // A key pressed from a keyboard or a screen reader (a click without a pointer).
  document.addEventListener('click', (event) => {
    const button = event.target.closest('button[data-key]');
    if (button && !button.disabled && event.detail === 0) send(button.dataset.key);
  });

  $('join-form').addEventListener('submit', (event) => {
    event.preventDefault();
    const code = $('code').value.replace(/\D/g, '');
    if (code.length !== 6) {
      $('join-message').textContent = 'The join code has six digits.';
      return;
    }
    $('join-message').textContent = '';
    displaced = false;
    if (socket && socket.readyState === WebSocket.OPEN) {
      socket.send('join ' + code);
      return;
    }
    if (socket) {
      // Still opening (to resume a token): the join goes on a connection of its own.
      const opening = socket;
      socket = null;
      opening.onclose = null;
      opening.close();
    }
    connect('join ' + code);
  });

  // A connection that has gone quiet is dead, though the browser may not know it yet (a Wi-Fi gap,
  // a phone that slept): it is dropped and a new one opened, so that no tap goes into the void.
  function dropIfSilent() {
    if (!socket || !seated || Date.now() - heard < SILENCE_MS) return false;
    const dead = socket;
    socket = null;
    seated = false;
    dead.onclose = null;
    dead.close();
    showLink();
    return true;
  }
  setInterval(() => {
    if (dropIfSilent() && savedToken()) reconnectSoon();
  }, 1000);

  // Back from a locked screen, another app or a lost network: reconnect at once.
  const comeBack = () => {
    if (document.visibilityState !== 'visible') return;
    keepAwake();
    dropIfSilent();
    if (!socket && !displaced && savedToken()) {
      retries = 0;
      connect();
    }
  };
  document.addEventListener('visibilitychange', comeBack);
  window.addEventListener('online', comeBack);
  window.addEventListener('pageshow', comeBack);

  if (savedToken()) {
    showPad();
    showLink();
    connect();
  } else {
    showJoin('');
  }
})();
