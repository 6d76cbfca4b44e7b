# Serves the page out of the APK, and keeps the WebView from ever leaving it.
.class public Lorg/tippertown/game/GameClient;
.super Landroid/webkit/WebViewClient;

.field private final activity:Landroid/app/Activity;

.method public constructor <init>(Landroid/app/Activity;)V
    .locals 0
    invoke-direct {p0}, Landroid/webkit/WebViewClient;-><init>()V
    iput-object p1, p0, Lorg/tippertown/game/GameClient;->activity:Landroid/app/Activity;
    return-void
.end method

# Android reserves this host for an app's own files. Unlike a file: address, it lets the page fetch and store.
.method public shouldInterceptRequest(Landroid/webkit/WebView;Landroid/webkit/WebResourceRequest;)Landroid/webkit/WebResourceResponse;
    .locals 4
    invoke-interface {p2}, Landroid/webkit/WebResourceRequest;->getUrl()Landroid/net/Uri;
    move-result-object v0
    invoke-virtual {v0}, Landroid/net/Uri;->getHost()Ljava/lang/String;
    move-result-object v1
    const-string v2, "appassets.androidplatform.net"
    invoke-virtual {v2, v1}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z
    move-result v1
    if-nez v1, :own_file
    const/4 v0, 0x0
    return-object v0

    :own_file
    invoke-virtual {v0}, Landroid/net/Uri;->getLastPathSegment()Ljava/lang/String;
    move-result-object v0
    :try_start
    iget-object v1, p0, Lorg/tippertown/game/GameClient;->activity:Landroid/app/Activity;
    invoke-virtual {v1}, Landroid/content/Context;->getAssets()Landroid/content/res/AssetManager;
    move-result-object v1
    invoke-virtual {v1, v0}, Landroid/content/res/AssetManager;->open(Ljava/lang/String;)Ljava/io/InputStream;
    move-result-object v1
    invoke-static {v0}, Lorg/tippertown/game/GameClient;->typeOf(Ljava/lang/String;)Ljava/lang/String;
    move-result-object v2
    :try_end
    .catch Ljava/lang/Exception; {:try_start .. :try_end} :missing
    goto :answer

    :missing    # an answer with no stream is "not found"
    const/4 v1, 0x0
    const/4 v2, 0x0

    :answer
    new-instance v0, Landroid/webkit/WebResourceResponse;
    const/4 v3, 0x0
    invoke-direct {v0, v2, v3, v1}, Landroid/webkit/WebResourceResponse;-><init>(Ljava/lang/String;Ljava/lang/String;Ljava/io/InputStream;)V
    return-object v0
.end method

.method private static typeOf(Ljava/lang/String;)Ljava/lang/String;
    .locals 2
    const-string v0, "text/html"
    const-string v1, ".html"
    invoke-virtual {p0, v1}, Ljava/lang/String;->endsWith(Ljava/lang/String;)Z
    move-result v1
    if-nez v1, :known
    const-string v0, "text/javascript"
    const-string v1, ".js"
    invoke-virtual {p0, v1}, Ljava/lang/String;->endsWith(Ljava/lang/String;)Z
    move-result v1
    if-nez v1, :known
    const-string v0, "application/octet-stream"
    :known
    return-object v0
.end method

# Only the game's own page may be loaded again. Links open outside, "tippertown:quit" ends the app, and all
# else is dropped.
.method public shouldOverrideUrlLoading(Landroid/webkit/WebView;Ljava/lang/String;)Z
    .locals 4
    const-string v1, "https://appassets.androidplatform.net/index.html?app"
    invoke-virtual {v1, p2}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z
    move-result v1
    if-eqz v1, :elsewhere
    const/4 v0, 0x0
    return v0

    :elsewhere
    iget-object v0, p0, Lorg/tippertown/game/GameClient;->activity:Landroid/app/Activity;
    const-string v1, "tippertown:quit"
    invoke-virtual {v1, p2}, Ljava/lang/String;->equals(Ljava/lang/Object;)Z
    move-result v1
    if-eqz v1, :link
    invoke-virtual {v0}, Landroid/app/Activity;->finish()V
    goto :handled

    :link
    const-string v1, "(https?|market)://.*"
    invoke-virtual {p2, v1}, Ljava/lang/String;->matches(Ljava/lang/String;)Z
    move-result v1
    if-eqz v1, :handled
    invoke-static {p2}, Landroid/net/Uri;->parse(Ljava/lang/String;)Landroid/net/Uri;
    move-result-object v3
    new-instance v1, Landroid/content/Intent;
    const-string v2, "android.intent.action.VIEW"
    invoke-direct {v1, v2, v3}, Landroid/content/Intent;-><init>(Ljava/lang/String;Landroid/net/Uri;)V
    :try_start
    invoke-virtual {v0, v1}, Landroid/content/Context;->startActivity(Landroid/content/Intent;)V
    :try_end
    .catch Ljava/lang/RuntimeException; {:try_start .. :try_end} :no_browser

    :handled
    const/4 v0, 0x1
    return v0

    :no_browser    # a child's tablet may well have none
    move-exception v1
    goto :handled
.end method
